#include "http/admission.h"

namespace server {

namespace {

thread_local const Admission* currentAdmission = nullptr;

} // namespace

const Admission* Admission::current()
{
    return currentAdmission;
}

Admission::Scope::Scope(const Admission& admission)
    : _previous(currentAdmission)
{
    currentAdmission = &admission;
}

Admission::Scope::~Scope()
{
    currentAdmission = _previous;
}

} // namespace server
