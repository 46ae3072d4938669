#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

// The marker structure of JPEG data, walked segment by segment without decoding: how far the
// data reaches, whether its scans hold the whole picture, the stray bytes between segments
// that libjpeg skips with a warning, and the application segments and comments of the header.
// libjpeg prints only the first warning of a picture, so a harmless warning raised while the
// header is read would hide that the data ends early or is corrupt. Any thread.
class PLVJpegStructure
{
public:
    enum Ending {
        // No start-of-image marker: not JPEG data.
        NotJpeg,
        // The end-of-image marker follows the segments and scans, or the data ends behind a
        // whole segment after scans that hold every part of the picture.
        Complete,
        // The data ends in the compressed data of a scan, without an end-of-image marker: it
        // is whole only when the decoder needs nothing more.
        EndsInScan,
        // The data ends in the header, in a segment, or between segments before the scans
        // hold the whole picture; or it ends in the compressed data of an arithmetic-coded
        // picture, whose decoder fills in what is missing without a warning.
        Cut,
    };

    // Walks data; raw data (QByteArray::fromRawData) must outlive this object.
    explicit PLVJpegStructure(const QByteArray& data);

    Ending ending() const { return m_ending; }
    // The data without its stray bytes between segments (the data itself when it has none),
    // which libjpeg decodes as it does the data, without a warning about them.
    QByteArray withoutStrayBytes() const;
    // The same also without the application segments and comments in front of the first scan
    // (JFIF, EXIF, colour profile, Adobe): the picture data with a header that libjpeg has no
    // reason to warn about. For judging the picture data only; the colours may differ.
    QByteArray withoutHeaderExtras() const;

private:
    // The offsets [from, to) of bytes that libjpeg skips in front of a marker.
    struct Range
    {
        int from;
        int to;
    };
    Ending walk();
    // Notes the components of a frame header or what a scan header's scan holds; body and
    // length: the segment's contents behind its length.
    void noteFrame(uchar code, int body, int length);
    void noteScan(int body, int length);
    // Whether the scans so far hold every coefficient of every component of the frame.
    bool scansHoldPicture() const;
    QByteArray without(const QList<Range>& ranges) const;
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
    QList<Range> m_headerExtras;
    bool m_scanSeen = false;
    bool m_arithmetic = false;
    bool m_progressive = false;
    // Per component id of the frame, the coefficients (bit k: the k-th of the 64) that a scan
    // has given their final precision.
    QHash<uchar, quint64> m_done;
    Ending m_ending = NotJpeg;
};
