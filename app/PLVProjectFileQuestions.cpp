/*
 * Shows the modal questions and turns the clicked button into a result; nothing here saves or
 * changes a project. Where the accepting button needs its own wording, askWithOwnButton builds the
 * box; the others use the standard buttons of QMessageBox::question. In both forms, closing the
 * box without a choice counts as declining.
 */
#include "PLVProjectFileQuestions.h"

#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace {
const QString kCompactIcon = QStringLiteral(":/PLVMainWindow/Resources/icon-datei-datenbank.ico");

// A box with one button of its own beside "Abbrechen"; true when that button was clicked.
bool askWithOwnButton(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                      const QString& text, const QString& button, QMessageBox::ButtonRole role,
                      const QString& windowIcon = QString())
{
    // NoButton keeps standard buttons out, so the box shows just the two added below.
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    if (!windowIcon.isEmpty())
        box.setWindowIcon(QIcon(windowIcon));
    QPushButton* yes = box.addButton(button, role);
    // A free function has no tr of its own; borrowing the class's keeps this label in the main
    // window's translation context.
    box.addButton(PLVProjectFileQuestions::tr("Abbrechen"), QMessageBox::RejectRole);
    box.exec();
    // Escape and the window's close button do not count as a click on the own button, so they give
    // false.
    return box.clickedButton() == yes;
}
}

// Asked only for a save the user requested. The path is shown with the platform's separators, on
// Windows with backslashes.
bool PLVProjectFileQuestions::askSaveAsForReadOnlyFile(QWidget* parent, const QString& file)
{
    return askWithOwnButton(
        parent, QMessageBox::Question, tr("Projekt speichern"),
        tr("Das Projekt kann nicht gespeichert werden, da die Datei\n%1\nschreibgeschützt ist."
           "\n\nMöchten Sie die Änderungen in einer neuen Datei speichern?")
            .arg(QDir::toNativeSeparators(file)),
        tr("Speichern unter"), QMessageBox::AcceptRole);
}

// Callers can get Discard only from the standard box for a writable file. The read-only form knows
// two answers, Save and Cancel.
int PLVProjectFileQuestions::askToSaveChanges(QWidget* parent, bool readOnly,
                                              const QString& file)
{
    if (readOnly) {
        const bool saveAs = askWithOwnButton(
            parent, QMessageBox::Question, tr("Projekt geändert"),
            tr("Das Projekt wurde geändert.\nDie Datei \n%1\nist jedoch schreibgeschützt.\n\n"
               "Möchten Sie die Änderungen in einer neuen Datei speichern?")
                .arg(QDir::toNativeSeparators(file)),
            tr("Speichern unter"), QMessageBox::NoRole);
        // Save does not mean the protected file is written: saveProject still has its read-only
        // flag set and asks for a new name next.
        return saveAs ? QMessageBox::Save : QMessageBox::Cancel;
    }
    // With NoButton as the last argument, Qt chooses the default button itself.
    return QMessageBox::question(
        parent, tr("Projekt geändert"),
        tr("Das Projekt wurde geändert. Möchten Sie die Änderungen speichern?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::NoButton);
}

// The text is joined from separately translated sentences, with the line breaks between them kept
// out of the translations. Each source text is the key of its translation, so even the leading
// blank of the first one must stay unless the translation files change with it.
bool PLVProjectFileQuestions::askCompactDatabase(QWidget* parent)
{
    const QString text =
        tr(" Verringern der Datenbankgröße durch Bereinigung der Datenbank") + QStringLiteral("\n\n")
        + tr("Bestimmte Datenbankvorgänge, wie z.B. das Löschen von Daten, führen zur "
             "Fragmentierung der Datenbank-Datei.")
        + QStringLiteral("\n")
        + tr("Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend "
             "angeordnet und die Datenbankdatei-Struktur wird neu organisiert.")
        + QStringLiteral("\n")
        + tr("Dieser Vorgang kann, insbesondere nach dem Löschen von Fotos, zu einer z.T. "
             "erheblichen Reduzierung der Dateigröße führen.")
        + QStringLiteral("\n");
    return askWithOwnButton(parent, QMessageBox::Information, tr("Datenbank bereinigen"), text,
                            tr("Datenbank bereinigen"), QMessageBox::AcceptRole, kCompactIcon);
}

// Only Save gives true. The file name is not asked here; compactDatabase opens the save dialog
// afterwards.
bool PLVProjectFileQuestions::askSaveNewProjectBeforeCompacting(QWidget* parent)
{
    return QMessageBox::question(parent, tr("Neues Projekt"),
                                 tr("Das Projekt wurde noch nicht gespeichert.\nSie müssen das "
                                    "Projekt vor der Bereinigung der Datenbank speichern."),
                                 QMessageBox::Save | QMessageBox::Cancel)
           == QMessageBox::Save;
}

// The one button agrees to both steps: compactDatabase saves to the project's existing file and
// compacts only if that save succeeds.
bool PLVProjectFileQuestions::askSaveChangesBeforeCompacting(QWidget* parent)
{
    return askWithOwnButton(parent, QMessageBox::Question, tr("Datenbank bereinigen"),
                            tr("Das Projekt wurde geändert.\nVor dem Bereinigen der Datenbank "
                               "werden die Änderungen gespeichert.\n"),
                            tr("Speichern und Bereinigen der Datenbank"),
                            QMessageBox::AcceptRole, kCompactIcon);
}
