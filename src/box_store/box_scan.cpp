#include "box_store/box_scan.h"

#include "box_store/box_file.h"
#include "box_store/box_index.h"

BoxScan BoxScan::of(const std::filesystem::path& logFile)
{
    const BoxFile file = BoxFile::open(logFile, BoxFile::Mode::ReadOnly);
    BoxScan scan;
    scan.fileSize = file.size();
    BoxLogReader reader(file, scan.fileSize);
    BoxIndex::Loader loader(scan.fileSize);
    BoxFrame frame;
    while (reader.next(frame)) {
        ++scan.frames;
        if (loader.apply(std::move(frame))) {
            ++scan.obsoleteFrames;
        }
    }
    scan.stopOffset = reader.stopOffset();
    scan.reason = reader.stopReason();
    const BoxIndex index = loader.finish();
    scan.entries.reserve(index.size());
    for (std::size_t i = 0; i < index.size(); ++i) {
        scan.entries.emplace_back(index.at(i).key, index.at(i).value.decode());
    }
    return scan;
}
