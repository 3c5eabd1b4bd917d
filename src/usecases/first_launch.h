#pragma once

// What the first-launch cards say about this computer.
namespace FirstLaunch {

// How many official draws this computer keeps; 0 when the history cannot be read (logged).
int keptDraws();

} // namespace FirstLaunch
