#include "PLVJpegStructure.h"

#include <algorithm>
#include <cstring>

namespace {
const uchar kStartOfImage = 0xD8;
const uchar kEndOfImage = 0xD9;
const uchar kStartOfScan = 0xDA;

bool isRestartMarker(uchar marker)
{
    return marker >= 0xD0 && marker <= 0xD7;
}

// Frame headers: every start-of-frame marker but the table markers DHT (0xC4), DAC (0xCC)
// and the reserved 0xC8.
bool isFrameHeader(uchar marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
        && marker != 0xCC;
}

// Application segments (JFIF, EXIF, colour profile, Adobe, ...) and comments.
bool isExtra(uchar marker)
{
    return (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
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
    return without(m_stray);
}

QByteArray PLVJpegStructure::withoutHeaderExtras() const
{
    QList<Range> ranges = m_stray + m_headerExtras;
    std::sort(ranges.begin(), ranges.end(),
              [](const Range& a, const Range& b) { return a.from < b.from; });
    return without(ranges);
}

QByteArray PLVJpegStructure::without(const QList<Range>& ranges) const
{
    if (ranges.isEmpty())
        return m_data;
    QByteArray result;
    result.reserve(m_data.size());
    int kept = 0;
    for (const Range& range : ranges) {
        result.append(m_data.constData() + kept, range.from - kept);
        kept = range.to;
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
        // A segment after the last scan (a comment) may end the data where the end-of-image
        // marker is missing.
        if (marker < 0)
            return m_at == size && scansHoldPicture() ? Complete : Cut;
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
        if (isFrameHeader(code))
            noteFrame(code, m_at + 2, length - 2);
        else if (code == kStartOfScan)
            noteScan(m_at + 2, length - 2);
        else if (isExtra(code) && !m_scanSeen)
            m_headerExtras.append({marker, m_at + length});
        m_at += length;
        if (code == kStartOfScan && !skipScanData())
            return m_arithmetic ? Cut : EndsInScan;
    }
}

void PLVJpegStructure::noteFrame(uchar code, int body, int length)
{
    // Progressive: 0xC2, 0xC6, 0xCA, 0xCE; arithmetic-coded: 0xC9 and above.
    m_progressive = (code & 0x03) == 0x02;
    m_arithmetic = code >= 0xC9;
    m_done.clear();
    // Precision, height, width, component count, then three bytes per component.
    if (length < 6)
        return;
    const int count = byte(body + 5);
    for (int i = 0; i < count && 6 + 3 * i < length; ++i)
        m_done.insert(byte(body + 6 + 3 * i), 0);
}

void PLVJpegStructure::noteScan(int body, int length)
{
    m_scanSeen = true;
    // Component count, two bytes per component, then the first and last coefficient and the
    // successive approximation (high and low bit position).
    if (length < 1)
        return;
    const int count = byte(body);
    if (length < 1 + 2 * count + 3)
        return;
    const int at = body + 1 + 2 * count;
    const int first = byte(at);
    const int last = std::min<int>(byte(at + 1), 63);
    const int lowBit = byte(at + 2) & 0x0F;
    quint64 coefficients = ~quint64(0);
    if (m_progressive) {
        // Only a scan that brings its coefficients down to their lowest bit finishes them.
        if (lowBit != 0 || first > last)
            return;
        coefficients = (last == 63 ? ~quint64(0) : (quint64(1) << (last + 1)) - 1)
            & ~((quint64(1) << first) - 1);
    }
    for (int i = 0; i < count; ++i) {
        const auto done = m_done.find(byte(body + 1 + 2 * i));
        if (done != m_done.end())
            *done |= coefficients;
    }
}

bool PLVJpegStructure::scansHoldPicture() const
{
    if (m_done.isEmpty())
        return false;
    return std::all_of(m_done.begin(), m_done.end(),
                       [](quint64 done) { return done == ~quint64(0); });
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
