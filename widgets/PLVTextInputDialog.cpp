#include "PLVTextInputDialog.h"

#include <QIcon>
#include <QRegExpValidator>

PLVTextInputDialog::PLVTextInputDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    ui.setupUi(this);
}

PLVTextInputDialog::~PLVTextInputDialog()
{
    delete validator;
}

void PLVTextInputDialog::configure(const QString& title, const QIcon& icon,
                                   const QString& headerText, const QString& labelText,
                                   const QString& text, int length, int minimumWidth,
                                   int minimumHeight, const QRegExp& pattern)
{
    Q_UNUSED(length)
    setWindowTitle(title);
    setWindowIcon(icon);
    ui.lblHeader->setText(headerText);
    ui.lblText->setText(labelText);
    ui.leText->setText(text);
    setMinimumSize(minimumWidth, minimumHeight);
    resize(minimumSizeHint());
    // The size hint leaves out the lines of a wrapped heading; without this the heading is cut.
    // Only as tall as the heading needs: the preferred height would add both spacers in full.
    if (layout()->hasHeightForWidth()) {
        const QMargins margins = contentsMargins();
        const int needed =
            layout()->minimumHeightForWidth(width() - margins.left() - margins.right())
            + margins.top() + margins.bottom();
        resize(width(), qMax(height(), needed));
    }

    if (!pattern.isEmpty()) {
        delete validator;
        validator = new QRegExpValidator(pattern, ui.leText);
        ui.leText->setValidator(validator);
    }
}

QString PLVTextInputDialog::text() const
{
    return ui.leText->text();
}
