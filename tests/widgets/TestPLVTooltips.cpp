/*
 * Pins down the German help texts that PLVTooltips returns for numeric ids. One table compares
 * chosen ids with their exact wording, and a sweep from 0 to Count - 1 then checks rules that hold
 * for the ids without a row too. Further tests cover ids outside the range and the shared
 * instance. The tests only read from that instance, so their order does not matter. The table, the
 * list of empty ids and the out-of-range rows depend on each other and have to be changed together
 * when ids are added or removed.
 */
#include "PLVTooltips.h"
#include "PLVTestRegistry.h"

#include <QTest>

#include <limits>

// Qt Test finds the tests through the meta-object, so they have to stay private slots. The _data
// functions are not run as tests of their own; each supplies rows to the slot with the same name.
class TestPLVTooltips : public QObject
{
    Q_OBJECT
private slots:
    void quotedTexts_data();
    void quotedTexts();
    void textsOutsideTheQuotedOnes();
    void outOfRangeIdsGiveEmptyText_data();
    void outOfRangeIdsGiveEmptyText();
    void oneInstance();
};

// Each row pairs an id with its full expected text, and the row is named after the id so that a
// failure report points straight to it. Ids may be skipped: 1, 3 and 4, for example, have no row
// and are covered only by the sweep in textsOutsideTheQuotedOnes(). The comparison is exact, so
// punctuation, umlauts and line breaks all count.
void TestPLVTooltips::quotedTexts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << QStringLiteral("Erstellt eine neue Datei.");
    QTest::newRow("2") << 2 << QStringLiteral("Öffnet eine schon einmal geöffnete Datei.");
    // Adjacent literals are joined by the compiler; only \n starts a new line in the help text.
    // This one therefore has two lines.
    QTest::newRow("5") << 5
        << QStringLiteral("Bereinigt die Datenbank um Speicherplatz zu sparen.\n"
                          "Bitte verwenden Sie diese Funktion nach dem Löschen von Fotos.");
    // Split for source width only. The expected text is a single line, and the space at the end of
    // the first literal is what separates the two words at the joint.
    QTest::newRow("6") << 6
        << QStringLiteral("Importiert Mängel mit allen dazugehörigen Daten aus einem Zorvane "
                          "Velbrin.");
    QTest::newRow("19") << 19
        << QStringLiteral("Fügt einen neuen Mangel in die Mängelliste ein und startet den Editor "
                          "zum Bearbeiten.");
    // 33 and 34 differ in one word, "ein" and "aus" (on and off), so an exact comparison is what
    // catches the two being swapped.
    QTest::newRow("33") << 33 << QStringLiteral("Schaltet die Hilfetexte ein.");
    QTest::newRow("34") << 34 << QStringLiteral("Schaltet die Hilfetexte aus.");
    QTest::newRow("42") << 42 << QStringLiteral("Bewegen Sie das Mausrad, um den Plan zu zoomen.");
    QTest::newRow("43") << 43 << QStringLiteral("Eintrag hinzufügen");
    QTest::newRow("44") << 44 << QStringLiteral("Eintrag entfernen");
    QTest::newRow("45") << 45 << QStringLiteral("Eintrag kopieren");
    // From here to 65 the rows describe the data of a single defect: description, responsible
    // company, legal class, dates, place, plan, photos, priority, status and deadlines.
    QTest::newRow("46") << 46 << QStringLiteral("Beschreibung des Mangels.");
    QTest::newRow("47") << 47 << QStringLiteral("Firma, die für den Mangel verantwortlich ist.");
    QTest::newRow("48") << 48
        << QStringLiteral("Rechtliche Einordnung des Mangels. Unterschiedliche Rechtsfolgen je "
                          "nach Typ.");
    QTest::newRow("49") << 49
        << QStringLiteral("Geben Sie hier bitte die Initialen der Person ein, die den Mangel "
                          "erstmals erfasst hat (2 Buchstaben).");
    QTest::newRow("50") << 50 << QStringLiteral("Datum, an dem der Mangel erstmals erfasst wurde.");
    // The line break stands in place of a space, with no blank on either side of it. A text that
    // used a space here would fail.
    QTest::newRow("51") << 51
        << QStringLiteral("Jeder Mangel erhält bei Erstellung\neine unveränderliche Nummer.");
    QTest::newRow("52") << 52
        << QStringLiteral("Eindeutige Bezeichnung des Raumes oder Ortes,\n"
                          "wo der Mangel lokalisiert ist.");
    QTest::newRow("53") << 53
        << QStringLiteral("Raumbuch-Nummer, falls ein Raumbuch zum Projekt vorhanden ist.");
    QTest::newRow("54") << 54
        << QStringLiteral("Auswahl des Planes, in dem der Mangel lokalisiert werden soll.");
    QTest::newRow("55") << 55
        << QStringLiteral("Öffnet die Planverwaltung mit der Pläne hinzugefügt,\n"
                          "entfernt oder ausgetauscht werden können.");
    QTest::newRow("56") << 56
        << QStringLiteral("Öffnet den zugeordneten Plan und ermöglicht das Lokalisieren\n"
                          "des Mangels mittels Marker, sowie optische Anpassungen desselben.");
    QTest::newRow("57") << 57
        << QStringLiteral("Zeigt die Anzahl der dem Mangel zugeordneten Fotos an.");
    QTest::newRow("58") << 58
        << QStringLiteral("Öffnet einen Auswahldialog, mit dem Fotos zum Mangel hinzugefügt und "
                          "bearbeitet werden können.");
    QTest::newRow("59") << 59
        << QStringLiteral("Klare und verständliche Anweisung, wie der Mangel zu beheben ist.");
    QTest::newRow("60") << 60
        << QStringLiteral("Wichtigkeit oder Dringlichkeit der Mängelbeseitigung.\n"
                          "Es können eigene Begriffe ergänzt werden.");
    // Two breaks give three lines: what the status is, how it is shown, and how to add one.
    QTest::newRow("61") << 61
        << QStringLiteral("Aktueller Zustand der Mängelbeseitigung.\n"
                          "Dieser wird über die Farbe des Markers angezeigt.\n"
                          "Individuelle Status können über Neu... angelegt werden.");
    // The break falls in the middle of the sentence, between "nicht" and "vollständig", and is
    // part of the expected text.
    QTest::newRow("62") << 62
        << QStringLiteral("Minderungen, wenn Mängel nicht oder nicht\n"
                          "vollständig beseitigt werden können oder müssen.");
    QTest::newRow("63") << 63 << QStringLiteral("Frist zur Beseitigung des Mangels.");
    // The two extensions build on each other: 64 applies once the first deadline has passed
    // without success, 65 once the extension from 64 has.
    QTest::newRow("64") << 64
        << QStringLiteral("1. Nachfrist, falls die erste Frist erfolglos verstrichen ist.");
    QTest::newRow("65") << 65
        << QStringLiteral("2. Nachfrist, falls die erste Nachfrist erfolglos verstrichen ist.");
    // The same wording may belong to several ids. "OK" comes back at 131, and "Abbrechen" at 132
    // and 200, so a text cannot be used to find its id.
    QTest::newRow("66") << 66 << QStringLiteral("OK");
    QTest::newRow("67") << 67 << QStringLiteral("Abbrechen");
    QTest::newRow("68") << 68 << QStringLiteral("Daten zum Plan eingeben.");
    QTest::newRow("69") << 69 << QStringLiteral("Gewerk / Baufirma anlegen.");
    QTest::newRow("73") << 73
        << QStringLiteral("Entfernt den ausgewählten Plan aus dem Projekt.\n"
                          "Eventuell zugeordnete Mängel verlieren ihre Zuordnung.");
    QTest::newRow("78") << 78
        << QStringLiteral("Zeigt den Plan und Marker zur Mängellokalisierung an.");
    QTest::newRow("89") << 89
        << QStringLiteral("Zeigt alle hinzugefügten Fotos tabellarisch an.\n"
                          "Anklicken eines Eintrags zur Anzeige des Fotos.");
    QTest::newRow("96") << 96
        << QStringLiteral("Zeigt das Foto an, welches zur Bearbeitung ausgewählt wurde.");
    // For the background, left comes first: 97 is left and 98 is right. For selected objects
    // further down it is the other way round, 127 right and 128 left.
    QTest::newRow("97") << 97 << QStringLiteral("Hintergrund nach links drehen");
    QTest::newRow("98") << 98 << QStringLiteral("Hintergrund nach rechts drehen");
    QTest::newRow("99") << 99 << QStringLiteral("Freihand zeichnen");
    QTest::newRow("100") << 100 << QStringLiteral("Linie einfügen");
    QTest::newRow("101") << 101 << QStringLiteral("Linienzug einfügen");
    QTest::newRow("102") << 102 << QStringLiteral("Text einfügen");
    QTest::newRow("103") << 103 << QStringLiteral("Kreis einfügen");
    QTest::newRow("104") << 104 << QStringLiteral("Ellipse einfügen");
    QTest::newRow("105") << 105 << QStringLiteral("Quadrat einfügen");
    // 107 to 111 and 114 share one text, but 112 is the double arrow and 113 the triangle. The run
    // cannot be folded into a simple range from 107 to 114.
    QTest::newRow("106") << 106 << QStringLiteral("Rechteck einfügen");
    QTest::newRow("107") << 107 << QStringLiteral("Pfeil einfügen");
    QTest::newRow("108") << 108 << QStringLiteral("Pfeil einfügen");
    QTest::newRow("109") << 109 << QStringLiteral("Pfeil einfügen");
    QTest::newRow("110") << 110 << QStringLiteral("Pfeil einfügen");
    QTest::newRow("111") << 111 << QStringLiteral("Pfeil einfügen");
    QTest::newRow("112") << 112 << QStringLiteral("Doppelpfeil einfügen");
    QTest::newRow("113") << 113 << QStringLiteral("Dreieck einfügen");
    // Eight ids in a row, 115 to 122, expect the same text. 123 and 124 look similar but have
    // wordings of their own.
    QTest::newRow("114") << 114 << QStringLiteral("Pfeil einfügen");
    QTest::newRow("115") << 115 << QStringLiteral("Symbol einfügen");
    QTest::newRow("116") << 116 << QStringLiteral("Symbol einfügen");
    QTest::newRow("117") << 117 << QStringLiteral("Symbol einfügen");
    QTest::newRow("118") << 118 << QStringLiteral("Symbol einfügen");
    QTest::newRow("119") << 119 << QStringLiteral("Symbol einfügen");
    QTest::newRow("120") << 120 << QStringLiteral("Symbol einfügen");
    QTest::newRow("121") << 121 << QStringLiteral("Symbol einfügen");
    QTest::newRow("122") << 122 << QStringLiteral("Symbol einfügen");
    QTest::newRow("123") << 123 << QStringLiteral("Zahlensymbol einfügen");
    QTest::newRow("124") << 124 << QStringLiteral("Weiteres Symbol einfügen");
    QTest::newRow("125") << 125 << QStringLiteral("Farbe ändern");
    QTest::newRow("126") << 126 << QStringLiteral("Linienstärke ändern");
    QTest::newRow("127") << 127 << QStringLiteral("Gewählte Objekte nach rechts drehen");
    QTest::newRow("128") << 128 << QStringLiteral("Gewählte Objekte nach links drehen");
    QTest::newRow("129") << 129 << QStringLiteral("Gewählte Objekte vergrößern");
    QTest::newRow("130") << 130 << QStringLiteral("Gewählte Objekte verkleinern");
    QTest::newRow("131") << 131 << QStringLiteral("OK");
    QTest::newRow("132") << 132 << QStringLiteral("Abbrechen");
    QTest::newRow("133") << 133 << QStringLiteral("Schrift wählen");
    QTest::newRow("143") << 143 << QStringLiteral("Projektname");
    // Four literals make two lines, because the only break follows "oben". The other joints rely
    // on the trailing space of the literal before them.
    QTest::newRow("163") << 163
        << QStringLiteral("In dieser Tabelle können die Status geändert und weitere hinzugefügt "
                          "werden. Ein Klick auf das Sternchen rechts oben\n"
                          "erzeugt einen neuen Eintrag. Dieser kann durch Anklicken bearbeitet "
                          "werden.");
    QTest::newRow("165") << 165
        << QStringLiteral("Es werden alle Benutzerstatus gelöscht. Verknüpfungen zu Mängeln "
                          "gehen verloren.");
    QTest::newRow("167") << 167
        << QStringLiteral("Druckt nur Mängel innerhalb des Datumsbereichs.");
    // 168 is the lower end of the date range and 169 the upper end; 167 describes the filter that
    // uses both.
    QTest::newRow("168") << 168 << QStringLiteral("Druckt Mängel ab diesem Datum.");
    QTest::newRow("169") << 169 << QStringLiteral("Druckt Mängel bis zu diesem Datum.");
    // 170 describes the filter by deadline and 171 the date that belongs to it. Both texts state
    // that the chosen day itself is included.
    QTest::newRow("170") << 170
        << QStringLiteral("Druckt nur Mängel, deren Beseitigungsfrist früher oder gleich dem "
                          "gewählten Datum ist.");
    QTest::newRow("171") << 171
        << QStringLiteral("Datum für den Filter nach Beseitigungsfrist (früher oder gleich).");
    QTest::newRow("172") << 172
        << QStringLiteral("Druckt nur Mängel, die den ausgewählten Firmen zugeordnet wurden.");
    // Unlike its neighbours, this option widens the printout: "auch" adds defects without a
    // company, where 172 with "nur" restricts it to the selected ones.
    QTest::newRow("173") << 173
        << QStringLiteral("Druckt auch Mängel, die keiner Firma zugeordnet wurden.");
    QTest::newRow("174") << 174
        << QStringLiteral("Druckt nur Mängel, die einer bestimmten rechtlichen Einordnung "
                          "zugewiesen wurden.");
    QTest::newRow("175") << 175
        << QStringLiteral("Druckt nur Mängel, die den ausgewählten Räumen zugeordnet wurden.");
    QTest::newRow("176") << 176
        << QStringLiteral("Druckt nur Mängel, die den ausgewählten Raumbuch-Nummern zugeordnet "
                          "wurden.");
    QTest::newRow("177") << 177
        << QStringLiteral("Druckt nur Mängel, denen die ausgewählten Prioritäten zugeordnet "
                          "wurde.");
    QTest::newRow("178") << 178
        << QStringLiteral("Druckt nur Mängel, denen der ausgewählte Status zugeordnet wurde.");
    // 179 names the filter as a whole; 180 and 181 are its two opposite choices, with and without
    // a reduction.
    QTest::newRow("179") << 179 << QStringLiteral("Druckt Mängel gefiltert nach Minderung.");
    QTest::newRow("180") << 180
        << QStringLiteral("Druckt nur Mängel, bei denen eine Minderung zum Tragen kommt.");
    QTest::newRow("181") << 181
        << QStringLiteral("Druckt nur Mängel, bei denen keine Minderung zum Tragen kommt.");
    QTest::newRow("182") << 182
        << QStringLiteral("Die Liste ermöglicht die Auswahl der im jeweiligen Filter vorhandenen "
                          "Elemente.");
    // Three actions on a selection list: 183 selects everything, 184 clears it and 185 inverts it.
    QTest::newRow("183") << 183 << QStringLiteral("Wählt alle Elemente aus.");
    QTest::newRow("184") << 184 << QStringLiteral("Wählt alle Elemente ab.");
    QTest::newRow("185") << 185 << QStringLiteral("Dreht die aktuelle Auswahl um.");
    // 186 to 189 name the sort key (date recorded, deadline, company name, number). 190 and 191
    // give only the direction and refer to whichever order was set.
    QTest::newRow("186") << 186
        << QStringLiteral("Druckt die Mängel in der Reihenfolge sortiert nach dem Datum ihrer "
                          "Erfassung.");
    QTest::newRow("187") << 187
        << QStringLiteral("Druckt die Mängel in der Reihenfolge sortiert nach der Frist zur "
                          "Mängelbeseitigung.");
    QTest::newRow("188") << 188
        << QStringLiteral("Druckt die Mängel in der Reihenfolge sortiert nach Firmenname.");
    QTest::newRow("189") << 189
        << QStringLiteral("Druckt die Mängel in der Reihenfolge sortiert nach Nummer.");
    QTest::newRow("190") << 190
        << QStringLiteral("Druckt die Mängel in der festgelegten Reihenfolge aufsteigend.");
    QTest::newRow("191") << 191
        << QStringLiteral("Druckt die Mängel in der festgelegten Reihenfolge absteigend.");
    // 192 and 193 are the two places for photos, below each defect or in an appendix. 194 knows
    // only the appendix, for plans.
    QTest::newRow("192") << 192
        << QStringLiteral("Fotos werden unter jedem Mangel direkt in der Mängelliste ausgedruckt.");
    QTest::newRow("193") << 193
        << QStringLiteral("Fotos werden hinter der Mängelliste als Anhang ausgedruckt.");
    QTest::newRow("194") << 194
        << QStringLiteral("Pläne werden hinter der Mängelliste als Anhang ausgedruckt.");
    QTest::newRow("195") << 195 << QStringLiteral("Setzt alle Filter auf die Standadwerte zurück.");
    QTest::newRow("196") << 196 << QStringLiteral("Druckvorschau für den Standarddrucker anzeigen");
    QTest::newRow("197") << 197 << QStringLiteral("PDF speichern");
    QTest::newRow("198") << 198 << QStringLiteral("Drucken");
    QTest::newRow("199") << 199
        << QStringLiteral("Speichert Änderungen der Filtereinstellungen und schließt das Fenster.");
    QTest::newRow("200") << 200 << QStringLiteral("Abbrechen");
    QTest::newRow("201") << 201 << QStringLiteral("Vorschau des Logos.");
    QTest::newRow("207") << 207 << QStringLiteral("Verändert die Größe des Logos im Ausdruck");
    QTest::newRow("211") << 211
        << QStringLiteral("Wählt alle Elemente in der Liste aus und setzt sie damit aktiv.");
    QTest::newRow("221") << 221
        << QStringLiteral("Wählen Sie hier das Trennzeichen, das in der Adressdatei zum Trennen "
                          "der Felder verwendet wird");
    QTest::newRow("231") << 231 << QStringLiteral("Wählt alle Firmen in der Liste aus.");
    // The expected text ends with a line break. This is the case for which the sweep below accepts
    // a trailing \n, so the two have to change together.
    QTest::newRow("239") << 239
        << QStringLiteral("Ordnen Sie die einzelnen Felder der Adressen den Feldern der "
                          "Firmenliste zu.\n"
                          "Bereits zugeordnete Felder sind in der Auswahlliste blau markiert.\n");
    QTest::newRow("242") << 242
        << QStringLiteral("Importieren Sie Firmendaten aus einer externen Adress-Datei.\n"
                          "Sie können eine Adress-Datei z.B. erstellen, indem Sie die Kontakte\n"
                          "aus Ihrem Email-Programm (Outlook, Thunderbird,...) exportieren.");
    QTest::newRow("245") << 245
        << QStringLiteral("Öffnet die Druckvorschau für die kompakte Mängelliste.");
    QTest::newRow("246") << 246
        << QStringLiteral("Öffnet die Druckvorschau für die detaillierte Mängelliste.");
    // 247 is the highest id with a row; 248 is already expected to be out of range further down.
    QTest::newRow("247") << 247 << QStringLiteral("Vorschau aktualisieren");
    // QString compares a null string equal to an empty one, so these rows pass for either. The
    // same four ids are listed in textsOutsideTheQuotedOnes().
    QTest::newRow("209 empty") << 209 << QString();
    QTest::newRow("210 empty") << 210 << QString();
    QTest::newRow("219 empty") << 219 << QString();
    QTest::newRow("220 empty") << 220 << QString();
}

void TestPLVTooltips::quotedTexts()
{
    // The types fetched here have to match those given to addColumn(), otherwise Qt Test aborts
    // the run.
    QFETCH(int, id);
    QFETCH(QString, text);
    QCOMPARE(PLVTooltips::instance()->text(id), text);
}

void TestPLVTooltips::textsOutsideTheQuotedOnes()
{
    // Every other id has a text of its own; only the four ids of controls without help are
    // empty.
    const QList<int> emptyIds{209, 210, 219, 220};
    // Count is the exclusive upper bound. If it grew past 248, id 248 would need a text here but
    // has to be empty in outOfRangeIdsGiveEmptyText(), so that table would have to move along. A
    // failing check leaves the function, so only the first bad id is reported.
    for (int id = 0; id < PLVTooltips::Count; ++id) {
        const QString text = PLVTooltips::instance()->text(id);
        // Comparing the two booleans checks both directions: 209 fails if it has a text, and 0
        // fails if it has none. The id goes into the message because a loop has no row name to
        // identify it.
        QVERIFY2(text.isEmpty() == emptyIds.contains(id), qPrintable(QString::number(id)));
        // Catches stray blanks, such as a trailing space left over from joining literals: "abc "
        // differs from its trimmed form and fails. A text ending in a line break passes, as 239
        // does. An empty text equals its trimmed form, so the four empty ids pass too.
        QVERIFY2(text == text.trimmed() || text.endsWith('\n'), qPrintable(text));
    }
}

void TestPLVTooltips::outOfRangeIdsGiveEmptyText_data()
{
    QTest::addColumn<int>("id");
    // -1 and 248 lie directly beside the valid range and catch a bound that is off by one. 1000 is
    // far beyond it, and the smallest int has no positive counterpart, so a check that negates the
    // id would overflow.
    QTest::newRow("-1") << -1;
    QTest::newRow("248") << 248;
    QTest::newRow("1000") << 1000;
    QTest::newRow("smallest int") << std::numeric_limits<int>::min();
}

void TestPLVTooltips::outOfRangeIdsGiveEmptyText()
{
    QFETCH(int, id);
    // An unknown id is an ordinary case that yields an empty text, so callers need no range check
    // of their own.
    QVERIFY(PLVTooltips::instance()->text(id).isEmpty());
}

void TestPLVTooltips::oneInstance()
{
    // Compares addresses, not contents: repeated calls have to hand out the same object.
    QCOMPARE(PLVTooltips::instance(), PLVTooltips::instance());
    // Without a parent, the instance belongs to no QObject tree and is not deleted along with some
    // window while others still use it.
    QVERIFY(!PLVTooltips::instance()->parent());
}

// As the test class is declared in this .cpp file, the moc output is included after it; without
// that include the meta-object code would be missing at link time.
PLV_REGISTER_TEST(TestPLVTooltips)
#include "TestPLVTooltips.moc"
