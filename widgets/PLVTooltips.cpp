/*
 * Supplies the translated help text for a control from its numeric id. A constant table holds the
 * German source texts, and a text's position in it is its id, so order matters throughout. The
 * first request for the shared object builds it, and its constructor runs once through the table,
 * translates each entry and appends the result to a list with the same positions. Later look-ups
 * only read that list. Translators therefore have to be installed before the first request, since
 * a text missing from them at that moment stays German in the list.
 */
#include "PLVTooltips.h"

#include <QCoreApplication>

namespace {
// The help texts in id order; the id is the link between a control and its text.
const char* const Texts[] = {
    // Main window: actions, defect table, plan view and its buttons
    QT_TRANSLATE_NOOP("QObject", "Erstellt eine neue Datei."), // 0
    QT_TRANSLATE_NOOP("QObject", "Öffnet eine vorhandene Datei."), // 1
    QT_TRANSLATE_NOOP("QObject", "Öffnet eine schon einmal geöffnete Datei."), // 2
    QT_TRANSLATE_NOOP("QObject", "Speichert die aktuelle Datei."), // 3
    QT_TRANSLATE_NOOP("QObject", "Speichert die aktuelle Datei unter einem neuen Namen."), // 4
    // 5
    QT_TRANSLATE_NOOP("QObject", "Bereinigt die Datenbank um Speicherplatz zu sparen.\n"
                                 "Bitte verwenden Sie diese Funktion nach dem Löschen von Fotos."),
    // 6
    QT_TRANSLATE_NOOP("QObject", "Importiert Mängel mit allen dazugehörigen Daten aus einem "
                                 "Zorvane Velbrin."),
    // 7
    QT_TRANSLATE_NOOP("QObject", "Aktualisiert die aus einem Zorvane Velbrin importierten Mängel "
                                 "und Firmen\n"
                                 "und übernimmt neu hinzugekommene Einträge."),
    // 8
    QT_TRANSLATE_NOOP("QObject", "Schaltet den automatischen Import neuer Mängel und Firmen beim "
                                 "Öffnen des Projekts ein oder aus."),
    // 9
    QT_TRANSLATE_NOOP("QObject", "Schaltet den automatischen Import und die Aktualisierung "
                                 "vorhandener Mängel und Firmen\n"
                                 "beim Öffnen des Projekts ein oder aus."),
    QT_TRANSLATE_NOOP("QObject", "Importiert Mängel und Firmen aus der Zorvane App."), // 10
    // 11
    QT_TRANSLATE_NOOP("QObject", "Erklärt, wie Mängel und Firmen aus einem Zorvane Velbrin "
                                 "übernommen werden."),
    // 12
    QT_TRANSLATE_NOOP("QObject", "Erklärt, wie Mängel und Firmen von einem Mobilgerät übernommen "
                                 "werden."),
    QT_TRANSLATE_NOOP("QObject", "Importiert Firmen aus einer anderen Plenvo-Datei."), // 13
    QT_TRANSLATE_NOOP("QObject", "Importiert Firmen aus einem Zorvane Velbrin."), // 14
    QT_TRANSLATE_NOOP("QObject", "Importiert Firmen aus einer externen Adress-Datei."), // 15
    QT_TRANSLATE_NOOP("QObject", "Druckt die Mängelliste in kompakter Form."), // 16
    QT_TRANSLATE_NOOP("QObject", "Druckt die Mängelliste in detaillierter Form."), // 17
    QT_TRANSLATE_NOOP("QObject", "Zeigt die Druckvorschau der Mängelliste an."), // 18
    // 19
    QT_TRANSLATE_NOOP("QObject", "Fügt einen neuen Mangel in die Mängelliste ein und startet den "
                                 "Editor zum Bearbeiten."),
    // 20
    QT_TRANSLATE_NOOP("QObject", "Öffnet die Planverwaltung, mit der Pläne hinzugefügt,\n"
                                 "entfernt oder ausgetauscht werden können."),
    // 21
    QT_TRANSLATE_NOOP("QObject", "Öffnet die Statusverwaltung, in der Status geändert und "
                                 "hinzugefügt werden können."),
    // 22
    QT_TRANSLATE_NOOP("QObject", "Bearbeitet die Projektdaten wie Projektname, Projektnummer, "
                                 "Kopf- und Fußzeile."),
    // 23
    QT_TRANSLATE_NOOP("QObject", "Bearbeitet die Firmenliste mit allen Gewerken und Baufirmen "
                                 "des Projekts."),
    QT_TRANSLATE_NOOP("QObject", "Fügt Logos für den Ausdruck hinzu oder bearbeitet sie."), // 24
    // 25
    QT_TRANSLATE_NOOP("QObject", "Legt Form und Farbe der Marker fest, die neu in einen Plan "
                                 "gesetzt werden."),
    // 26
    QT_TRANSLATE_NOOP("QObject", "Legt Schrift, Größe und Farbe der Mängeltexte im Plan fest."),
    // 27
    QT_TRANSLATE_NOOP("QObject", "Legt fest, wie Firmendaten in Listen und im Ausdruck angezeigt "
                                 "werden."),
    // 28
    QT_TRANSLATE_NOOP("QObject", "Wählt die Sprache der Benutzeroberfläche.\n"
                                 "Die Änderung wird nach einem Neustart wirksam."),
    // 29
    QT_TRANSLATE_NOOP("QObject", "Bearbeitet die gespeicherten Textvorschläge der Eingabefelder."),
    // 30
    QT_TRANSLATE_NOOP("QObject", "Legt die Größe fest, in der Pläne im Projekt gespeichert "
                                 "werden."),
    // 31
    QT_TRANSLATE_NOOP("QObject", "Legt die Größe fest, in der Fotos im Projekt gespeichert "
                                 "werden."),
    QT_TRANSLATE_NOOP("QObject", "Schaltet die Rechtschreibprüfung ein oder aus."), // 32
    QT_TRANSLATE_NOOP("QObject", "Schaltet die Hilfetexte ein."), // 33
    QT_TRANSLATE_NOOP("QObject", "Schaltet die Hilfetexte aus."), // 34
    QT_TRANSLATE_NOOP("QObject", "Zeigt Informationen über Plenvo an."), // 35
    QT_TRANSLATE_NOOP("QObject", "Öffnet die Hilfe zu Plenvo."), // 36
    QT_TRANSLATE_NOOP("QObject", "Prüft, ob Updates für Plenvo verfügbar sind."), // 37
    // 38
    QT_TRANSLATE_NOOP("QObject", "Zeigt alle Mängel des Projekts an.\n"
                                 "Mit einem Doppelklick auf einen Mangel können Sie diesen "
                                 "bearbeiten."),
    // 39
    QT_TRANSLATE_NOOP("QObject", "Zeigt den Plan des ausgewählten Mangels mit den Markern an."),
    QT_TRANSLATE_NOOP("QObject", "Blendet weitere Spalten der Mängelliste ein oder aus."), // 40
    QT_TRANSLATE_NOOP("QObject", "Passt den Plan an die Fenstergröße an."), // 41

    // Zoom hint of the plan views
    QT_TRANSLATE_NOOP("QObject", "Bewegen Sie das Mausrad, um den Plan zu zoomen."), // 42

    // Add, delete and copy buttons of the table views
    QT_TRANSLATE_NOOP("QObject", "Eintrag hinzufügen"), // 43
    QT_TRANSLATE_NOOP("QObject", "Eintrag entfernen"), // 44
    QT_TRANSLATE_NOOP("QObject", "Eintrag kopieren"), // 45

    // Defect editor
    QT_TRANSLATE_NOOP("QObject", "Beschreibung des Mangels."), // 46
    QT_TRANSLATE_NOOP("QObject", "Firma, die für den Mangel verantwortlich ist."), // 47
    // 48
    QT_TRANSLATE_NOOP("QObject", "Rechtliche Einordnung des Mangels. Unterschiedliche "
                                 "Rechtsfolgen je nach Typ."),
    // 49
    QT_TRANSLATE_NOOP("QObject", "Geben Sie hier bitte die Initialen der Person ein, die den "
                                 "Mangel erstmals erfasst hat (2 Buchstaben)."),
    QT_TRANSLATE_NOOP("QObject", "Datum, an dem der Mangel erstmals erfasst wurde."), // 50
    // 51
    QT_TRANSLATE_NOOP("QObject", "Jeder Mangel erhält bei Erstellung\n"
                                 "eine unveränderliche Nummer."),
    // 52
    QT_TRANSLATE_NOOP("QObject", "Eindeutige Bezeichnung des Raumes oder Ortes,\n"
                                 "wo der Mangel lokalisiert ist."),
    // 53
    QT_TRANSLATE_NOOP("QObject", "Raumbuch-Nummer, falls ein Raumbuch zum Projekt vorhanden ist."),
    // 54
    QT_TRANSLATE_NOOP("QObject", "Auswahl des Planes, in dem der Mangel lokalisiert werden soll."),
    // 55
    QT_TRANSLATE_NOOP("QObject", "Öffnet die Planverwaltung mit der Pläne hinzugefügt,\n"
                                 "entfernt oder ausgetauscht werden können."),
    // 56
    QT_TRANSLATE_NOOP("QObject", "Öffnet den zugeordneten Plan und ermöglicht das Lokalisieren\n"
                                 "des Mangels mittels Marker, sowie optische Anpassungen "
                                 "desselben."),
    QT_TRANSLATE_NOOP("QObject", "Zeigt die Anzahl der dem Mangel zugeordneten Fotos an."), // 57
    // 58
    QT_TRANSLATE_NOOP("QObject", "Öffnet einen Auswahldialog, mit dem Fotos zum Mangel "
                                 "hinzugefügt und bearbeitet werden können."),
    // 59
    QT_TRANSLATE_NOOP("QObject", "Klare und verständliche Anweisung, wie der Mangel zu beheben "
                                 "ist."),
    // 60
    QT_TRANSLATE_NOOP("QObject", "Wichtigkeit oder Dringlichkeit der Mängelbeseitigung.\n"
                                 "Es können eigene Begriffe ergänzt werden."),
    // 61
    QT_TRANSLATE_NOOP("QObject", "Aktueller Zustand der Mängelbeseitigung.\n"
                                 "Dieser wird über die Farbe des Markers angezeigt.\n"
                                 "Individuelle Status können über Neu... angelegt werden."),
    // 62
    QT_TRANSLATE_NOOP("QObject", "Minderungen, wenn Mängel nicht oder nicht\n"
                                 "vollständig beseitigt werden können oder müssen."),
    QT_TRANSLATE_NOOP("QObject", "Frist zur Beseitigung des Mangels."), // 63
    // 64
    QT_TRANSLATE_NOOP("QObject", "1. Nachfrist, falls die erste Frist erfolglos verstrichen ist."),
    // 65
    QT_TRANSLATE_NOOP("QObject", "2. Nachfrist, falls die erste Nachfrist erfolglos verstrichen "
                                 "ist."),
    QT_TRANSLATE_NOOP("QObject", "OK"), // 66
    QT_TRANSLATE_NOOP("QObject", "Abbrechen"), // 67

    // Plan data editor
    QT_TRANSLATE_NOOP("QObject", "Daten zum Plan eingeben."), // 68

    // Quick company entry
    QT_TRANSLATE_NOOP("QObject", "Gewerk / Baufirma anlegen."), // 69

    // Plan list
    // 70
    QT_TRANSLATE_NOOP("QObject", "Zeigt alle Pläne des Projekts tabellarisch an.\n"
                                 "Anklicken eines Eintrags zur Anzeige des Plans."),
    QT_TRANSLATE_NOOP("QObject", "Vorschau des ausgewählten Plans."), // 71
    QT_TRANSLATE_NOOP("QObject", "Fügt dem Projekt Pläne aus PDF- oder Bilddateien hinzu."), // 72
    // 73
    QT_TRANSLATE_NOOP("QObject", "Entfernt den ausgewählten Plan aus dem Projekt.\n"
                                 "Eventuell zugeordnete Mängel verlieren ihre Zuordnung."),
    // 74
    QT_TRANSLATE_NOOP("QObject", "Ersetzt den ausgewählten Plan durch eine neue Planversion."),
    // 75
    QT_TRANSLATE_NOOP("QObject", "Legt die Größe fest, in der Pläne im Projekt gespeichert "
                                 "werden."),
    QT_TRANSLATE_NOOP("QObject", "Ordnet den ausgewählten Plan dem Mangel zu."), // 76
    QT_TRANSLATE_NOOP("QObject", "Schließt die Planverwaltung."), // 77

    // Plan editor
    QT_TRANSLATE_NOOP("QObject", "Zeigt den Plan und Marker zur Mängellokalisierung an."), // 78
    QT_TRANSLATE_NOOP("QObject", "Farbe des Markers ändern"), // 79
    QT_TRANSLATE_NOOP("QObject", "Marker nach rechts drehen"), // 80
    QT_TRANSLATE_NOOP("QObject", "Marker nach links drehen"), // 81
    QT_TRANSLATE_NOOP("QObject", "Marker vergrößern"), // 82
    QT_TRANSLATE_NOOP("QObject", "Marker verkleinern"), // 83
    QT_TRANSLATE_NOOP("QObject", "Form des Markers wechseln"), // 84
    QT_TRANSLATE_NOOP("QObject", "Wählen Sie hier die Form des Markers."), // 85
    QT_TRANSLATE_NOOP("QObject", "Passt den Plan an die Fenstergröße an."), // 86
    QT_TRANSLATE_NOOP("QObject", "OK"), // 87
    QT_TRANSLATE_NOOP("QObject", "Abbrechen"), // 88

    // Photo list
    // 89
    QT_TRANSLATE_NOOP("QObject", "Zeigt alle hinzugefügten Fotos tabellarisch an.\n"
                                 "Anklicken eines Eintrags zur Anzeige des Fotos."),
    QT_TRANSLATE_NOOP("QObject", "Vorschau des ausgewählten Fotos."), // 90
    QT_TRANSLATE_NOOP("QObject", "Fügt dem Mangel Fotos hinzu."), // 91
    QT_TRANSLATE_NOOP("QObject", "Entfernt die ausgewählten Fotos vom Mangel."), // 92
    // 93
    QT_TRANSLATE_NOOP("QObject", "Öffnet das ausgewählte Foto im Fotoeditor,\n"
                                 "um darin zu zeichnen und zu schreiben."),
    // 94
    QT_TRANSLATE_NOOP("QObject", "Legt die Größe fest, in der Fotos im Projekt gespeichert "
                                 "werden."),
    QT_TRANSLATE_NOOP("QObject", "Schließt die Fotoliste."), // 95

    // Photo editor
    // 96
    QT_TRANSLATE_NOOP("QObject", "Zeigt das Foto an, welches zur Bearbeitung ausgewählt wurde."),
    QT_TRANSLATE_NOOP("QObject", "Hintergrund nach links drehen"), // 97
    QT_TRANSLATE_NOOP("QObject", "Hintergrund nach rechts drehen"), // 98
    QT_TRANSLATE_NOOP("QObject", "Freihand zeichnen"), // 99
    QT_TRANSLATE_NOOP("QObject", "Linie einfügen"), // 100
    QT_TRANSLATE_NOOP("QObject", "Linienzug einfügen"), // 101
    QT_TRANSLATE_NOOP("QObject", "Text einfügen"), // 102
    QT_TRANSLATE_NOOP("QObject", "Kreis einfügen"), // 103
    QT_TRANSLATE_NOOP("QObject", "Ellipse einfügen"), // 104
    QT_TRANSLATE_NOOP("QObject", "Quadrat einfügen"), // 105
    QT_TRANSLATE_NOOP("QObject", "Rechteck einfügen"), // 106
    QT_TRANSLATE_NOOP("QObject", "Pfeil einfügen"), // 107
    QT_TRANSLATE_NOOP("QObject", "Pfeil einfügen"), // 108
    QT_TRANSLATE_NOOP("QObject", "Pfeil einfügen"), // 109
    QT_TRANSLATE_NOOP("QObject", "Pfeil einfügen"), // 110
    QT_TRANSLATE_NOOP("QObject", "Pfeil einfügen"), // 111
    QT_TRANSLATE_NOOP("QObject", "Doppelpfeil einfügen"), // 112
    QT_TRANSLATE_NOOP("QObject", "Dreieck einfügen"), // 113
    QT_TRANSLATE_NOOP("QObject", "Pfeil einfügen"), // 114
    QT_TRANSLATE_NOOP("QObject", "Symbol einfügen"), // 115
    QT_TRANSLATE_NOOP("QObject", "Symbol einfügen"), // 116
    QT_TRANSLATE_NOOP("QObject", "Symbol einfügen"), // 117
    QT_TRANSLATE_NOOP("QObject", "Symbol einfügen"), // 118
    QT_TRANSLATE_NOOP("QObject", "Symbol einfügen"), // 119
    QT_TRANSLATE_NOOP("QObject", "Symbol einfügen"), // 120
    QT_TRANSLATE_NOOP("QObject", "Symbol einfügen"), // 121
    QT_TRANSLATE_NOOP("QObject", "Symbol einfügen"), // 122
    QT_TRANSLATE_NOOP("QObject", "Zahlensymbol einfügen"), // 123
    QT_TRANSLATE_NOOP("QObject", "Weiteres Symbol einfügen"), // 124
    QT_TRANSLATE_NOOP("QObject", "Farbe ändern"), // 125
    QT_TRANSLATE_NOOP("QObject", "Linienstärke ändern"), // 126
    QT_TRANSLATE_NOOP("QObject", "Gewählte Objekte nach rechts drehen"), // 127
    QT_TRANSLATE_NOOP("QObject", "Gewählte Objekte nach links drehen"), // 128
    QT_TRANSLATE_NOOP("QObject", "Gewählte Objekte vergrößern"), // 129
    QT_TRANSLATE_NOOP("QObject", "Gewählte Objekte verkleinern"), // 130
    QT_TRANSLATE_NOOP("QObject", "OK"), // 131
    QT_TRANSLATE_NOOP("QObject", "Abbrechen"), // 132

    // Text and symbol editor
    QT_TRANSLATE_NOOP("QObject", "Schrift wählen"), // 133
    QT_TRANSLATE_NOOP("QObject", "Schriftgröße wählen"), // 134
    QT_TRANSLATE_NOOP("QObject", "Fett"), // 135
    QT_TRANSLATE_NOOP("QObject", "Kursiv"), // 136
    QT_TRANSLATE_NOOP("QObject", "Unterstrichen"), // 137
    QT_TRANSLATE_NOOP("QObject", "Schriftfarbe wählen"), // 138
    QT_TRANSLATE_NOOP("QObject", "Geben Sie hier den Text ein."), // 139
    // 140
    QT_TRANSLATE_NOOP("QObject", "Setzt Schrift, Größe und Farbe auf die Voreinstellungen zurück."),
    QT_TRANSLATE_NOOP("QObject", "OK"), // 141
    QT_TRANSLATE_NOOP("QObject", "Abbrechen"), // 142

    // Master data: project data, company list, company output format
    QT_TRANSLATE_NOOP("QObject", "Projektname"), // 143
    QT_TRANSLATE_NOOP("QObject", "Projektnummer"), // 144
    QT_TRANSLATE_NOOP("QObject", "Kopfzeile links"), // 145
    QT_TRANSLATE_NOOP("QObject", "Kopfzeile Mitte"), // 146
    QT_TRANSLATE_NOOP("QObject", "Kopfzeile rechts"), // 147
    QT_TRANSLATE_NOOP("QObject", "Fußzeile links"), // 148
    QT_TRANSLATE_NOOP("QObject", "Fußzeile Mitte"), // 149
    QT_TRANSLATE_NOOP("QObject", "Fußzeile rechts"), // 150
    // 151
    QT_TRANSLATE_NOOP("QObject", "In dieser Tabelle können die Firmen geändert und weitere "
                                 "hinzugefügt werden.\n"
                                 "Ein Eintrag kann durch Anklicken bearbeitet werden."),
    // 152
    QT_TRANSLATE_NOOP("QObject", "Legt fest, wie Firmendaten in Listen und im Ausdruck angezeigt "
                                 "werden."),
    QT_TRANSLATE_NOOP("QObject", "Erster Teil der Firmenanzeige."), // 153
    QT_TRANSLATE_NOOP("QObject", "Zweiter Teil der Firmenanzeige."), // 154
    QT_TRANSLATE_NOOP("QObject", "Dritter Teil der Firmenanzeige."), // 155
    QT_TRANSLATE_NOOP("QObject", "Setzt den zweiten Teil der Firmenanzeige in Klammern."), // 156
    QT_TRANSLATE_NOOP("QObject", "Setzt den dritten Teil der Firmenanzeige in Klammern."), // 157
    QT_TRANSLATE_NOOP("QObject", "Zeigt eine Beispielfirma im gewählten Ausgabeformat."), // 158
    // 159
    QT_TRANSLATE_NOOP("QObject", "Setzt das Ausgabeformat auf die Werkseinstellungen zurück."),
    // 160
    QT_TRANSLATE_NOOP("QObject", "Importiert Firmen aus einer externen Adress-Datei,\n"
                                 "einer anderen Plenvo-Datei oder einem Zorvane Velbrin."),
    QT_TRANSLATE_NOOP("QObject", "OK"), // 161
    QT_TRANSLATE_NOOP("QObject", "Abbrechen"), // 162

    // Status catalogue
    // 163
    QT_TRANSLATE_NOOP("QObject", "In dieser Tabelle können die Status geändert und weitere "
                                 "hinzugefügt werden. Ein Klick auf das Sternchen rechts oben\n"
                                 "erzeugt einen neuen Eintrag. Dieser kann durch Anklicken "
                                 "bearbeitet werden."),
    // 164
    QT_TRANSLATE_NOOP("QObject", "Setzt die Standardstatus auf die Werkseinstellung zurück."),
    // 165
    QT_TRANSLATE_NOOP("QObject", "Es werden alle Benutzerstatus gelöscht. Verknüpfungen zu "
                                 "Mängeln gehen verloren."),
    QT_TRANSLATE_NOOP("QObject", "Schließt die Statusverwaltung."), // 166

    // Filter and print dialog of the defect list
    QT_TRANSLATE_NOOP("QObject", "Druckt nur Mängel innerhalb des Datumsbereichs."), // 167
    QT_TRANSLATE_NOOP("QObject", "Druckt Mängel ab diesem Datum."), // 168
    QT_TRANSLATE_NOOP("QObject", "Druckt Mängel bis zu diesem Datum."), // 169
    // 170
    QT_TRANSLATE_NOOP("QObject", "Druckt nur Mängel, deren Beseitigungsfrist früher oder gleich "
                                 "dem gewählten Datum ist."),
    // 171
    QT_TRANSLATE_NOOP("QObject", "Datum für den Filter nach Beseitigungsfrist (früher oder "
                                 "gleich)."),
    // 172
    QT_TRANSLATE_NOOP("QObject", "Druckt nur Mängel, die den ausgewählten Firmen zugeordnet "
                                 "wurden."),
    QT_TRANSLATE_NOOP("QObject", "Druckt auch Mängel, die keiner Firma zugeordnet wurden."), // 173
    // 174
    QT_TRANSLATE_NOOP("QObject", "Druckt nur Mängel, die einer bestimmten rechtlichen Einordnung "
                                 "zugewiesen wurden."),
    // 175
    QT_TRANSLATE_NOOP("QObject", "Druckt nur Mängel, die den ausgewählten Räumen zugeordnet "
                                 "wurden."),
    // 176
    QT_TRANSLATE_NOOP("QObject", "Druckt nur Mängel, die den ausgewählten Raumbuch-Nummern "
                                 "zugeordnet wurden."),
    // 177
    QT_TRANSLATE_NOOP("QObject", "Druckt nur Mängel, denen die ausgewählten Prioritäten "
                                 "zugeordnet wurde."),
    // 178
    QT_TRANSLATE_NOOP("QObject", "Druckt nur Mängel, denen der ausgewählte Status zugeordnet "
                                 "wurde."),
    QT_TRANSLATE_NOOP("QObject", "Druckt Mängel gefiltert nach Minderung."), // 179
    // 180
    QT_TRANSLATE_NOOP("QObject", "Druckt nur Mängel, bei denen eine Minderung zum Tragen kommt."),
    // 181
    QT_TRANSLATE_NOOP("QObject", "Druckt nur Mängel, bei denen keine Minderung zum Tragen kommt."),
    // 182
    QT_TRANSLATE_NOOP("QObject", "Die Liste ermöglicht die Auswahl der im jeweiligen Filter "
                                 "vorhandenen Elemente."),
    QT_TRANSLATE_NOOP("QObject", "Wählt alle Elemente aus."), // 183
    QT_TRANSLATE_NOOP("QObject", "Wählt alle Elemente ab."), // 184
    QT_TRANSLATE_NOOP("QObject", "Dreht die aktuelle Auswahl um."), // 185
    // 186
    QT_TRANSLATE_NOOP("QObject", "Druckt die Mängel in der Reihenfolge sortiert nach dem Datum "
                                 "ihrer Erfassung."),
    // 187
    QT_TRANSLATE_NOOP("QObject", "Druckt die Mängel in der Reihenfolge sortiert nach der Frist "
                                 "zur Mängelbeseitigung."),
    // 188
    QT_TRANSLATE_NOOP("QObject", "Druckt die Mängel in der Reihenfolge sortiert nach Firmenname."),
    // 189
    QT_TRANSLATE_NOOP("QObject", "Druckt die Mängel in der Reihenfolge sortiert nach Nummer."),
    // 190
    QT_TRANSLATE_NOOP("QObject", "Druckt die Mängel in der festgelegten Reihenfolge aufsteigend."),
    // 191
    QT_TRANSLATE_NOOP("QObject", "Druckt die Mängel in der festgelegten Reihenfolge absteigend."),
    // 192
    QT_TRANSLATE_NOOP("QObject", "Fotos werden unter jedem Mangel direkt in der Mängelliste "
                                 "ausgedruckt."),
    // 193
    QT_TRANSLATE_NOOP("QObject", "Fotos werden hinter der Mängelliste als Anhang ausgedruckt."),
    // 194
    QT_TRANSLATE_NOOP("QObject", "Pläne werden hinter der Mängelliste als Anhang ausgedruckt."),
    QT_TRANSLATE_NOOP("QObject", "Setzt alle Filter auf die Standadwerte zurück."), // 195
    QT_TRANSLATE_NOOP("QObject", "Druckvorschau für den Standarddrucker anzeigen"), // 196
    QT_TRANSLATE_NOOP("QObject", "PDF speichern"), // 197
    QT_TRANSLATE_NOOP("QObject", "Drucken"), // 198
    // 199
    QT_TRANSLATE_NOOP("QObject", "Speichert Änderungen der Filtereinstellungen und schließt das "
                                 "Fenster."),
    QT_TRANSLATE_NOOP("QObject", "Abbrechen"), // 200

    // Logo tab
    QT_TRANSLATE_NOOP("QObject", "Vorschau des Logos."), // 201
    QT_TRANSLATE_NOOP("QObject", "Fügt ein neues Logo aus einer Bilddatei ein."), // 202
    QT_TRANSLATE_NOOP("QObject", "Entfernt das aktuelle Logo."), // 203
    QT_TRANSLATE_NOOP("QObject", "Druckt das Logo linksbündig."), // 204
    QT_TRANSLATE_NOOP("QObject", "Druckt das Logo zentriert."), // 205
    QT_TRANSLATE_NOOP("QObject", "Druckt das Logo rechtsbündig."), // 206

    // Logo dialog
    QT_TRANSLATE_NOOP("QObject", "Verändert die Größe des Logos im Ausdruck"), // 207
    QT_TRANSLATE_NOOP("QObject", "Druckt die Logos unterhalb der Kopfzeile."), // 208
    QT_TRANSLATE_NOOP("QObject", ""), // 209
    QT_TRANSLATE_NOOP("QObject", ""), // 210

    // Suggestion list editor
    // 211
    QT_TRANSLATE_NOOP("QObject", "Wählt alle Elemente in der Liste aus und setzt sie damit aktiv."),
    // 212
    QT_TRANSLATE_NOOP("QObject", "Wählt alle Elemente in der Liste ab und setzt sie damit "
                                 "inaktiv."),
    // 213
    QT_TRANSLATE_NOOP("QObject", "Zeigt alle Felder mit gespeicherten Textvorschlägen an.\n"
                                 "Anklicken eines Eintrags zur Anzeige seiner Texte."),
    QT_TRANSLATE_NOOP("QObject", "Fügt dem ausgewählten Feld einen neuen Text hinzu."), // 214
    QT_TRANSLATE_NOOP("QObject", "Löscht den ausgewählten Text."), // 215
    QT_TRANSLATE_NOOP("QObject", "Löscht alle Texte des ausgewählten Feldes."), // 216
    // 217
    QT_TRANSLATE_NOOP("QObject", "Setzt alle Textvorschläge auf den Auslieferungszustand zurück."),
    // 218
    QT_TRANSLATE_NOOP("QObject", "Zeigt die Texte des ausgewählten Feldes an.\n"
                                 "Doppelklick zum Bearbeiten, Ziehen mit der Maus ändert die "
                                 "Reihenfolge."),
    QT_TRANSLATE_NOOP("QObject", ""), // 219
    QT_TRANSLATE_NOOP("QObject", ""), // 220

    // Address-file import
    // 221
    QT_TRANSLATE_NOOP("QObject", "Wählen Sie hier das Trennzeichen, das in der Adressdatei zum "
                                 "Trennen der Felder verwendet wird"),
    // 222
    QT_TRANSLATE_NOOP("QObject", "Geben Sie hier das Trennzeichen ein, wenn es keines der "
                                 "genannten ist."),
    QT_TRANSLATE_NOOP("QObject", "Die Felder der Adressdatei sind durch Kommas getrennt."), // 223
    // 224
    QT_TRANSLATE_NOOP("QObject", "Die Felder der Adressdatei sind durch ein anderes Zeichen "
                                 "getrennt."),
    // 225
    QT_TRANSLATE_NOOP("QObject", "Die Felder der Adressdatei sind durch Semikolons getrennt."),
    // 226
    QT_TRANSLATE_NOOP("QObject", "Die Felder der Adressdatei sind durch Tabstopps getrennt."),
    // 227
    QT_TRANSLATE_NOOP("QObject", "Wählen Sie hier, auf welchem System die Adressdatei erstellt "
                                 "wurde."),
    QT_TRANSLATE_NOOP("QObject", "Vorschau der Adressdatei mit dem gewählten Trennzeichen."), // 228
    QT_TRANSLATE_NOOP("QObject", "Bricht den Import ab."), // 229
    QT_TRANSLATE_NOOP("QObject", "Weiter zur Zuordnung der Felder."), // 230

    // Company import from a project or construction diary file
    QT_TRANSLATE_NOOP("QObject", "Wählt alle Firmen in der Liste aus."), // 231
    QT_TRANSLATE_NOOP("QObject", "Hebt die Auswahl aller Firmen auf."), // 232
    // 233
    QT_TRANSLATE_NOOP("QObject", "Wählen Sie hier die Firmen aus, die importiert werden sollen."),
    QT_TRANSLATE_NOOP("QObject", "Bricht den Import ab."), // 234
    QT_TRANSLATE_NOOP("QObject", "Importiert die ausgewählten Firmen in die Firmenliste."), // 235

    // Address-file import, field assignment
    QT_TRANSLATE_NOOP("QObject", "Zeigt die erste Adresse der Adressdatei an."), // 236
    QT_TRANSLATE_NOOP("QObject", "Zeigt die nächste Adresse an."), // 237
    QT_TRANSLATE_NOOP("QObject", "Zeigt die vorherige Adresse an."), // 238
    // 239
    QT_TRANSLATE_NOOP("QObject", "Ordnen Sie die einzelnen Felder der Adressen den Feldern der "
                                 "Firmenliste zu.\n"
                                 "Bereits zugeordnete Felder sind in der Auswahlliste blau "
                                 "markiert.\n"),
    QT_TRANSLATE_NOOP("QObject", "Bricht den Import ab."), // 240
    QT_TRANSLATE_NOOP("QObject", "Importiert die Adressen in die Firmenliste."), // 241

    // Company import source chooser
    // 242
    QT_TRANSLATE_NOOP("QObject", "Importieren Sie Firmendaten aus einer externen Adress-Datei.\n"
                                 "Sie können eine Adress-Datei z.B. erstellen, indem Sie die "
                                 "Kontakte\n"
                                 "aus Ihrem Email-Programm (Outlook, Thunderbird,...) "
                                 "exportieren."),
    QT_TRANSLATE_NOOP("QObject", "Importieren Sie Firmendaten aus einem Zorvane Velbrin."), // 243
    // 244
    QT_TRANSLATE_NOOP("QObject", "Importieren Sie Firmendaten aus einer anderen Plenvo-Datei."),

    // Print format chooser
    QT_TRANSLATE_NOOP("QObject", "Öffnet die Druckvorschau für die kompakte Mängelliste."), // 245
    // 246
    QT_TRANSLATE_NOOP("QObject", "Öffnet die Druckvorschau für die detaillierte Mängelliste."),

    // Used by no window
    QT_TRANSLATE_NOOP("QObject", "Vorschau aktualisieren"), // 247
};
// Compares the number of table entries with the Count constant of the class at compile time; ids
// run from 0 to 247, so both sides are 248. It also catches a forgotten comma: the compiler joins
// neighbouring string literals, so two texts would become one entry, every later id would move
// down by one, and the 247 entries left would stop the build. Only the number is compared, so two
// swapped texts, or one added and another removed, still compile. A new text has to stand at
// exactly the position of its id, and Count has to grow with it.
static_assert(sizeof(Texts) / sizeof(Texts[0]) == PLVTooltips::Count, "one text per id");
}

// Fills the list by walking the table from front to back, so the text at table index 42 ends up at
// list index 42 and an id works for both. The look-up key is the context "QObject" plus the exact
// source text. The context here has to equal the one in the table's markers, because the
// translation tools collect the texts under that name. Changing even one character of a German
// text gives it a new key, and the German text itself is shown until the translation files contain
// it. Equal texts such as "OK" at ids 66, 87 and 131 share one translation.
PLVTooltips::PLVTooltips()
{
    // The loop below appends, so a list position equals its id only when the list starts out
    // empty. With even one entry already present, id 0 would return that entry and every other id
    // would give the text of its predecessor.
    m_texts.clear();
    // Makes room for all 248 entries in one go, so the list doesn't have to grow while it is being
    // filled. Reserving leaves the size at 0, which the appending loop depends on: the first text
    // still goes to index 0. Resizing to Count instead would put 248 empty strings in front, and
    // the translated texts would only begin at index 248.
    m_texts.reserve(Count);
    // Translated as plain object texts, once, when the first window asks for a text; a
    // language change takes effect with the next start.
    for (const char* text : Texts)
        m_texts << QCoreApplication::translate("QObject", text);
}

// Gives all callers the same object, so the table is translated once for the whole program and not
// once per window. The first call does all the work and also fixes the language of the texts,
// because the constructor asks the translators installed at that moment. A call made before they
// are installed, for example from the initialiser of a global object, would leave German texts in
// the list for the rest of the run. Later calls just return the pointer.
PLVTooltips* PLVTooltips::instance()
{
    // A static local is initialised when control first reaches this line, and the language
    // guarantees that this happens once even if two threads arrive together. The object is created
    // with new and nothing here deletes it, so no destructor runs for it at program exit. Windows
    // or static objects that are torn down late can still ask for a text. The const applies to the
    // pointer, which can't be redirected to another object; the object itself is not const.
    static PLVTooltips* const tooltips = new PLVTooltips;
    // The pointer is never null, because a failed allocation throws instead of returning. If the
    // constructor throws, the static counts as not initialised and the next call tries again. The
    // object is shared and belongs to no caller, so a caller must not delete it: the static would
    // keep the old address and hand it to everyone else.
    return tooltips;
}

// Looks up the finished translation by position; nothing is translated here, so calling it for
// every control of a window costs little. It doesn't change the object. An id outside the table is
// no error and gives an empty string: -1 and 248 both do, while 0 and 247 are the first and last
// ids with an entry. A caller can't tell from an empty result whether the id was out of range or
// the entry itself has no text.
QString PLVTooltips::text(int id) const
{
    // Both bounds have to be tested before the access, because at() requires a valid index and
    // doesn't report a wrong one in a release build. The && binds more tightly than the
    // conditional operator, so the whole range test decides between the two results. For id 247
    // the test 247 < 248 holds and the last text is returned; for 248 it fails, and at() isn't
    // evaluated. The upper bound is the size of the list itself rather than Count, so it fits what
    // was actually filled in. The result is a QString of its own that shares its characters with
    // the list entry until one of them is changed, so a caller may modify it without affecting the
    // stored text.
    return id >= 0 && id < m_texts.size() ? m_texts.at(id) : QString();
}
