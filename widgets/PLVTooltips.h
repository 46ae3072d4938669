#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The help texts of every window, numbered 0 to 247; each window knows the numbers of its own
// controls. Whether a text is shown is the caller's business (g_tooltipsActive): this class
// always hands the text out. One object, made on first use and never freed; GUI thread only.
class PLVTooltips : public QObject
{
    Q_OBJECT
public:
    static const int Count = 248;

    static PLVTooltips* instance();
    // The text with this number; empty for an id outside 0 to 247.
    QString text(int id) const;

private:
    PLVTooltips();

    QStringList m_texts;
};
