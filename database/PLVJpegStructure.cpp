#include "PLVJpegStructure.h"

#include <cstring>

namespace {
const uchar kStartOfImage = 0xD8;
const uchar kEndOfImage = 0xD9;
const uchar kStartOfScan = 0xDA;

bool isRestartMarker(uchar marker)
{
    return marker >= 0xD0 && marker <= 0xD7;
}

// Markers without a length behind them.
bool standsAlone(uchar marker)
{
    return marker == 0x01 || isRestartMarker(marker) || marker == kStartOfImage;
}
}

PLVJpegStructure::PLVJpegStructure(const QByteArray& data) : m_data(data)
{
    m_ending = walk();
}

QByteArray PLVJpegStructure::withoutStrayBytes() const
{
    if (m_stray.isEmpty())
        return m_data;
    QByteArray result;
    result.reserve(m_data.size());
    int kept = 0;
    for (const Range& stray : m_stray) {
        result.append(m_data.constData() + kept, stray.from - kept);
        kept = stray.to;
    }
    result.append(m_data.constData() + kept, m_data.size() - kept);
    return result;
}

PLVJpegStructure::Ending PLVJpegStructure::walk()
{
    const int size = m_data.size();
    if (size < 2 || byte(0) != 0xFF || byte(1) != kStartOfImage)
        return NotJpeg;
    m_at = 2;
    for (;;) {
        const int marker = nextMarker();
        if (marker < 0)
            return Cut;
        const uchar code = byte(marker + 1);
        m_at = marker + 2;
        if (code == kEndOfImage)
            return Complete;
        if (standsAlone(code))
            continue;
        // The length counts its own two bytes.
        if (size - m_at < 2)
            return Cut;
        const int length = (byte(m_at) << 8) | byte(m_at + 1);
        if (length < 2 || length > size - m_at)
            return Cut;
        m_at += length;
        if (code == kStartOfScan && !skipScanData())
            return EndsInScan;
    }
}

int PLVJpegStructure::nextFF(int at) const
{
    const char* data = m_data.constData();
    const void* found = std::memchr(data + at, 0xFF, size_t(m_data.size() - at));
    return found ? int(static_cast<const char*>(found) - data) : -1;
}

int PLVJpegStructure::nextMarker()
{
    // As libjpeg looks for it: bytes other than 0xFF and stuffed zeros (0xFF 0x00) are skipped
    // with a warning, a run of 0xFF fill bytes without one.
    bool skipped = false;
    int at = m_at;
    for (;;) {
        const int ff = nextFF(at);
        if (ff < 0)
            return -1;
        skipped = skipped || ff > at;
        at = ff;
        while (at + 1 < m_data.size() && byte(at + 1) == 0xFF)
            ++at;
        if (at + 1 >= m_data.size())
            return -1;
        if (byte(at + 1) != 0)
            break;
        skipped = true;
        at += 2;
    }
    if (skipped)
        m_stray.append({m_at, at});
    return at;
}

bool PLVJpegStructure::skipScanData()
{
    // In compressed data 0xFF is followed by a stuffed zero, a restart marker or fill bytes;
    // anything else is the marker after the scan.
    int at = m_at;
    for (;;) {
        const int ff = nextFF(at);
        if (ff < 0)
            return false;
        int code = ff + 1;
        while (code < m_data.size() && byte(code) == 0xFF)
            ++code;
        if (code >= m_data.size())
            return false;
        if (byte(code) != 0 && !isRestartMarker(byte(code))) {
            m_at = code - 1;
            return true;
        }
        at = code + 1;
    }
}
