#pragma once

#include <QByteArray>
#include <QList>

// The marker structure of JPEG data, walked segment by segment without decoding: how far the
// data reaches, and the stray bytes between segments that libjpeg skips with a warning.
// libjpeg prints only the first warning of a picture, so such a harmless warning, raised while
// the header is read, would hide that the data ends early or is corrupt. Any thread.
class PLVJpegStructure
{
public:
    enum Ending {
        // No start-of-image marker: not JPEG data.
        NotJpeg,
        // The end-of-image marker follows the segments and scans.
        Complete,
        // The data ends in the compressed data of a scan, without an end-of-image marker: it
        // is whole only when the decoder needs nothing more.
        EndsInScan,
        // The data ends in the header, in a segment or between segments.
        Cut,
    };

    // Walks data; raw data (QByteArray::fromRawData) must outlive this object.
    explicit PLVJpegStructure(const QByteArray& data);

    Ending ending() const { return m_ending; }
    // The data without its stray bytes between segments (the data itself when it has none),
    // which libjpeg decodes as it does the data, without a warning about them.
    QByteArray withoutStrayBytes() const;

private:
    // The offsets [from, to) of bytes that libjpeg skips in front of a marker.
    struct Range
    {
        int from;
        int to;
    };
    Ending walk();
    uchar byte(int at) const { return uchar(m_data.at(at)); }
    // The offset of the first 0xFF from at on; -1 when there is none.
    int nextFF(int at) const;
    // The offset of the 0xFF of the next marker from m_at on, recording the bytes libjpeg
    // skips before it; -1 when the data ends first.
    int nextMarker();
    // Moves m_at behind the compressed data of a scan, to the 0xFF of the first marker that is
    // not a restart marker; false when the data ends first.
    bool skipScanData();

    QByteArray m_data;
    int m_at = 0;
    QList<Range> m_stray;
    Ending m_ending = NotJpeg;
};
