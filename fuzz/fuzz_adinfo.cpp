// The advertising information reply.
#include "adinfo.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VtFuzz::application();
    // The returned optional is dropped: a refused body simply ends the run.
    AdInfo::parse(VtFuzz::bytes(data, size));
    return 0;
}
