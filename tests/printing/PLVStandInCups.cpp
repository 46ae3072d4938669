// A stand-in for libcups that the print system loads in its place in the tests: it knows no
// printer, takes no job, and gives every call the status in PLV_STANDIN_CUPS_STATUS (0x0406,
// "not found", when unset; 0x0502 is libcups's status for a print service out of reach).

#include <cstdlib>

namespace {
int status()
{
    const char* text = std::getenv("PLV_STANDIN_CUPS_STATUS");
    return text ? int(std::strtol(text, nullptr, 0)) : 0x0406;
}
}

extern "C" {
struct CupsOption;
struct CupsDest;

int cupsGetDests(CupsDest** dests)
{
    *dests = nullptr;
    return 0;
}
CupsDest* cupsGetNamedDest(void*, const char*, const char*)
{
    return nullptr;
}
void cupsFreeDests(int, CupsDest*) {}
int cupsAddOption(const char*, const char*, int count, CupsOption**)
{
    return count;
}
void cupsFreeOptions(int, CupsOption*) {}
int cupsPrintFile(const char*, const char*, const char*, int, CupsOption*)
{
    return 0;
}
int cupsLastError()
{
    return status();
}
const char* cupsLastErrorString()
{
    return "Stand-in: no printer here.";
}
const char* ippErrorString(int)
{
    return "stand-in-status";
}
}
