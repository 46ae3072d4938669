<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>DefaultStatus</name>
    <message>
        <source>Offen, zu beseitigen</source>
        <translation>Open, to be rectified</translation>
    </message>
    <message>
        <source>Offen, in Arbeit</source>
        <translation>Open, in progress</translation>
    </message>
    <message>
        <source>Offen, unzureichend beseitigt</source>
        <translation>Open, insufficiently rectified</translation>
    </message>
    <message>
        <source>Offen, streitig</source>
        <translation>Open, disputed</translation>
    </message>
    <message>
        <source>Erledigt, komplett beseitigt</source>
        <translation>Done, fully rectified</translation>
    </message>
    <message>
        <source>Erledigt, teilweise beseitigt</source>
        <translation>Done, partly rectified</translation>
    </message>
    <message>
        <source>Erledigt, bleibt</source>
        <translation>Done, remains</translation>
    </message>
    <message>
        <source>Erledigt, streitig abgelehnt</source>
        <translation>Done, disputed and rejected</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Zorvane Plenvo – Mängelmanagement für Bauprojekte</source>
        <translation>Zorvane Plenvo – defect management for building projects</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>© Zorvane - Software
Alle Rechte vorbehalten.</source>
        <translation>© Zorvane - Software
All rights reserved.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>Do not show this message again</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Beim Speichern des Projekts ist ein Fehler aufgetreten!
Der Import konnte nicht durchgeführt werden.
</source>
        <translation>An error occurred while saving the project!
The import could not be carried out.
</translation>
    </message>
    <message>
        <source>Das Programm konnte nicht neu gestartet werden.
Bitte starten Sie es erneut.</source>
        <translation>The program could not be restarted.
Please start it again.</translation>
    </message>
    <message>
        <source>Ihre QT-Installation unterstützt SQLITE nicht. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Your Qt installation does not support SQLite. Please contact the software manufacturer.</translation>
    </message>
    <message>
        <source>Ordner %1 
zum Speichern der Wörterbücher konnte nicht angelegt werden!</source>
        <translation>The folder %1 
for storing the dictionaries could not be created!</translation>
    </message>
    <message>
        <source>Wörterbuch-Datei %1 existiert nicht.</source>
        <translation>The dictionary file %1 does not exist.</translation>
    </message>
    <message>
        <source>Sie verwenden eine Bildschirm-Skalierung von %1%. Dies kann es zu Problemen bei der Darstellung des Plenvos führen.
In diesem Fall führen Sie bitte folgende Schritte aus:

</source>
        <translation>You are using a display scaling of %1%. This can cause problems with the way Plenvo is displayed.
If it does, please carry out the following steps:

</translation>
    </message>
    <message>
        <source> 1. Öffnen Sie die Systemsteuerung.</source>
        <translation> 1. Open the Control Panel.</translation>
    </message>
    <message>
        <source> 2. Klicken Sie auf &quot;Benutzerkonten&quot;.</source>
        <translation> 2. Click &quot;User Accounts&quot;.</translation>
    </message>
    <message>
        <source> 3. Falls Sie die Kategorieanzeige verwenden, klicken Sie erneut auf &quot;Benutzerkonten&quot;.</source>
        <translation> 3. If you use the category view, click &quot;User Accounts&quot; again.</translation>
    </message>
    <message>
        <source> 4. Klicken Sie auf &quot;Eigene Umgebungsvariablen ändern&quot;.</source>
        <translation> 4. Click &quot;Change my environment variables&quot;.</translation>
    </message>
    <message>
        <source> 5. Klicken Sie im Bereich &quot;Benutzervariablen&quot; auf &quot;Neu...&quot;.</source>
        <translation> 5. Under &quot;User variables&quot;, click &quot;New...&quot;.</translation>
    </message>
    <message>
        <source> 6. Geben Sie als Name der Variablen QT_DEVICE_PIXEL_RATIO ein.</source>
        <translation> 6. Enter QT_DEVICE_PIXEL_RATIO as the variable name.</translation>
    </message>
    <message>
        <source> 7. Geben Sie als Wert der Variablen 2 ein.</source>
        <translation> 7. Enter 2 as the variable value.</translation>
    </message>
    <message>
        <source> 8. Klicken Sie auf &quot;OK&quot;.</source>
        <translation> 8. Click &quot;OK&quot;.</translation>
    </message>
    <message>
        <source> 9. Klicken Sie auf &quot;OK&quot;.</source>
        <translation> 9. Click &quot;OK&quot;.</translation>
    </message>
    <message>
        <source>10. Schließen Sie den Plenvo und starten Sie ihn erneut.</source>
        <translation>10. Close Plenvo and start it again.</translation>
    </message>
    <message>
        <source>1. Rechtsklick auf das Plenvo-Desktop-Icon.</source>
        <translation>1. Right-click the Plenvo desktop icon.</translation>
    </message>
    <message>
        <source>2. Klicken Sie im Dropdown-Menü auf &quot;Eigenschaften&quot;.</source>
        <translation>2. In the drop-down menu, click &quot;Properties&quot;.</translation>
    </message>
    <message>
        <source>3. Klicken Sie im Eigenschaften-Dialog auf den Tab &quot;Kompatibilität&quot;.</source>
        <translation>3. In the properties dialog, click the &quot;Compatibility&quot; tab.</translation>
    </message>
    <message>
        <source>4. Klicken Sie auf den Button &quot;Hohe DPI-Einstellungen ändern&quot;.</source>
        <translation>4. Click the &quot;Change high DPI settings&quot; button.</translation>
    </message>
    <message>
        <source>5. Setzen Sie im Kästchen &quot;Verhalten bei hoher DPI-Skalierung überschreiben&quot; den Haken.</source>
        <translation>5. Tick the box &quot;Override high DPI scaling behaviour&quot;.</translation>
    </message>
    <message>
        <source>6. Stellen sie unter &quot;Skalierung durchgeführt von&quot; die Auswahl auf &quot;System&quot; ein.</source>
        <translation>6. Under &quot;Scaling performed by&quot;, select &quot;System&quot;.</translation>
    </message>
    <message>
        <source>7. Klicken Sie auf &quot;OK&quot;.</source>
        <translation>7. Click &quot;OK&quot;.</translation>
    </message>
    <message>
        <source>8. Klicken Sie im Eigenschaften-Dialog auf &quot;Übernehmen&quot;.</source>
        <translation>8. In the properties dialog, click &quot;Apply&quot;.</translation>
    </message>
    <message>
        <source>9. Schließen Sie den Plenvo und starten Sie ihn erneut.</source>
        <translation>9. Close Plenvo and start it again.</translation>
    </message>
    <message>
        <source>Bildschirm-Skalierung</source>
        <translation>Display scaling</translation>
    </message>
    <message>
        <source>Dieses Programm kann alleine eingesetzt werden (Standalone), oder zusammen mit dem Zorvane Velbrin.</source>
        <translation>This program can be used on its own (standalone) or together with Zorvane Velbrin.</translation>
    </message>
    <message>
        <source>Das Velbrin wird in diesem Fall als Datenquelle verwendet: Mängel werden aus dem Velbrin automatisch importiert, aber nicht zurückexportiert.</source>
        <translation>In that case the Velbrin serves as the data source: defects are imported from the Velbrin automatically but are not exported back.</translation>
    </message>
    <message>
        <source>Der Import kann sowohl aus dem Velbrin für PC und Mac, als auch direkt aus der App für Android oder iOS erfolgen.</source>
        <translation>The import can be made both from the Velbrin for PC and Mac and directly from the app for Android or iOS.</translation>
    </message>
    <message>
        <source>Zum Import von Mängeln aus dem Velbrin oder aus der App für Smartphone lesen Sie bitte die Schritt-für-Schritt-Anleitung im Menü Datenimport.</source>
        <translation>To import defects from the Velbrin or from the smartphone app, please read the step-by-step guide in the Data import menu.</translation>
    </message>
    <message>
        <source>Hilfe zum Datenimport</source>
        <translation>Help on data import</translation>
    </message>
    <message>
        <source>
ungültiger connect Mode: %1</source>
        <translation>
invalid connect mode: %1</translation>
    </message>
    <message>
        <source>
Parameter Plenvo-Datei fehlt.</source>
        <translation>
The Plenvo file parameter is missing.</translation>
    </message>
    <message>
        <source>
Die Plenvo-Datei existiert nicht.</source>
        <translation>
The Plenvo file does not exist.</translation>
    </message>
    <message>
        <source>
Parameter Velbrin-Datei fehlt.</source>
        <translation>
The Velbrin file parameter is missing.</translation>
    </message>
    <message>
        <source>
Die Velbrin-Datei %1 existiert nicht.</source>
        <translation>
The Velbrin file %1 does not exist.</translation>
    </message>
    <message>
        <source>Die vom Velbrin Programm übergebenen Parameter sind fehlerhaft:

</source>
        <translation>The parameters passed by the Velbrin program are incorrect:

</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Die Plenvo-Datei
%1
existiert bereits.

Soll sie durch ein neues, leeres Projekt ersetzt werden? Die bisherigen Daten dieser Datei gehen dabei verloren.</source>
        <translation>The Plenvo file
%1
already exists.

Do you want to replace it with a new, empty project? The data in this file will be lost.</translation>
    </message>
    <message>
        <source>Speicherfehler beim Anlegen des Moduls Rechtschreibprüfung. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Memory error while creating the spell-check module. Please contact the software manufacturer.</translation>
    </message>
    <message>
        <source>Fehler beim Initialisieren des Moduls Rechtschreibprüfung. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Error while initialising the spell-check module. Please contact the software manufacturer.</translation>
    </message>
</context>
<context>
    <name>PLVCompanyDialog</name>
    <message>
        <source>Gewerk / Baufirma anlegen</source>
        <translation>Create trade / construction company</translation>
    </message>
    <message>
        <source>Gewerk:</source>
        <translation>Trade:</translation>
    </message>
</context>
<context>
    <name>PLVCompanyDialogClass</name>
    <message>
        <source>Gewerk / Baufirma anlegen</source>
        <translation>Create trade / construction company</translation>
    </message>
    <message>
        <source>Firma:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Gewerk:</source>
        <translation>Trade:</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Contact person</translation>
    </message>
    <message>
        <source>Vorname:</source>
        <translation>First name:</translation>
    </message>
    <message>
        <source>Nachname:</source>
        <translation>Last name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PLVCompanyImportDBDialog</name>
    <message>
        <source>Datenbankfehler</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Import-Datenbank:
%1</source>
        <translation>Error opening the import database:
%1</translation>
    </message>
    <message>
        <source>Firmen-Import</source>
        <translation>Company import</translation>
    </message>
    <message>
        <source>Die Firmenliste der Import-Datenbank ist leer.</source>
        <translation>The company list of the import database is empty.</translation>
    </message>
    <message>
        <source>Tabelle company fehlt</source>
        <translation>Table company is missing</translation>
    </message>
    <message>
        <source>Tabelle company ungültig</source>
        <translation>Table company is invalid</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Sie haben keine Datensätze zum Import ausgewählt</source>
        <translation>You have not selected any records to import</translation>
    </message>
    <message numerus="yes">
        <source>%n Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>
            <numerusform>%n address was added to the company list.</numerusform>
            <numerusform>%n addresses were added to the company list.</numerusform>
        </translation>
    </message>
    <message>
        <source>Es fehlt die Tabelle company.</source>
        <translation>The table company is missing.</translation>
    </message>
    <message>
        <source>Fehlende Spalten in der Tabelle company: %1.</source>
        <translation>Missing columns in the table company: %1.</translation>
    </message>
    <message>
        <source>Die Velbrin-Datei
%1
konnte nicht gelesen werden:
%2</source>
        <translation>The Velbrin file
%1
could not be read:
%2</translation>
    </message>
</context>
<context>
    <name>PLVCompanyImportDBDialogClass</name>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Assignment to the company list</translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation>Trades/construction companies</translation>
    </message>
    <message>
        <source>Alle auswählen</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>PLVCompanyImportDialog</name>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Apple</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden.
Sie ist keine Textdatei, sondern enthält binäre Daten. Bitte wählen Sie eine Adressdatei im Textformat (z.B. CSV).</source>
        <translation>The file could not be opened.
It is not a text file but contains binary data. Please choose an address file in text format (e.g. CSV).</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden.</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>In Datensatz %1 (Zeile %2 der Datei) wird ein Anführungszeichen nicht geschlossen. Dieser Datensatz und der Rest der Datei werden nicht übernommen.</source>
        <translation>In record %1 (line %2 of the file) a quotation mark is not closed. This record and the rest of the file are not taken over.</translation>
    </message>
    <message>
        <source>Mit diesem Trennzeichen hat die Datei zu viele Datensätze oder Felder für eine Adressdatei.
Bitte wählen Sie ein anderes Trennzeichen oder eine andere Datei.</source>
        <translation>With this separator the file has too many records or fields for an address file.
Please choose another separator or another file.</translation>
    </message>
</context>
<context>
    <name>PLVCompanyImportDialogClass</name>
    <message>
        <source>Adressdatei zur Firmenliste hinzufügen</source>
        <translation>Add address file to the company list</translation>
    </message>
    <message>
        <source>Bitte stellen Sie das Trennzeichen und den Ursprung der importierten Datei ein.
Wenn die erste Zeile Spaltennamen enthält, können Sie den Import bei zweiten Zeile beginnen. </source>
        <translation>Please set the separator and the origin of the imported file.
If the first line contains column names, you can start the import at the second line. </translation>
    </message>
    <message>
        <source>Import beginnen in Zeile</source>
        <translation>Start import at line</translation>
    </message>
    <message>
        <source>Trennzeichen</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Tabstopp</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>Andere:</source>
        <translation>Other:</translation>
    </message>
    <message>
        <source>Dateiursprung</source>
        <translation>File origin</translation>
    </message>
    <message>
        <source>Datenvorschau</source>
        <translation>Data preview</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>PLVCompanyImportFieldAssignDialog</name>
    <message>
        <source>nicht zuordnen</source>
        <translation>do not assign</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Angezeigter Datensatz der Import-Datei: %1</source>
        <translation>Record of the import file shown: %1</translation>
    </message>
    <message>
        <source>Import-Datei</source>
        <translation>Import file</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Company list</translation>
    </message>
    <message>
        <source>fehlerhafte Zuordnung der Felder</source>
        <translation>incorrect assignment of the fields</translation>
    </message>
    <message>
        <source>Sie haben keine Felder der Firmenliste ausgewählt!</source>
        <translation>You have not selected any fields of the company list!</translation>
    </message>
    <message>
        <source>Import von Adressen</source>
        <translation>Import of addresses</translation>
    </message>
    <message numerus="yes">
        <source>%n Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>
            <numerusform>%n address was added to the company list.</numerusform>
            <numerusform>%n addresses were added to the company list.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Für %n Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu lang waren.</source>
        <translation>
            <numerusform>The text of %n address field was shortened because it was too long for the company list.</numerusform>
            <numerusform>Texts were shortened for %n address fields because they were too long for the company list.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PLVCompanyImportFieldAssignDialogClass</name>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Assignment to the company list</translation>
    </message>
    <message>
        <source>Ordnen Sie in der Tabelle die Felder der Import-Datei den Feldern der Firmenliste zu.</source>
        <translation>In the table, assign the fields of the import file to the fields of the company list.</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>PLVCompanyImportSelectDialog</name>
    <message>
        <source>Quelle wählen</source>
        <translation>Choose source</translation>
    </message>
    <message>
        <source>&amp;Externe Adress-Datei</source>
        <translation>&amp;External address file</translation>
    </message>
    <message>
        <source>Andere &amp;Plenvo-Datei</source>
        <translation>Other &amp;Plenvo file</translation>
    </message>
    <message>
        <source>Zorvane &amp;Velbrin</source>
        <translation>Zorvane &amp;Velbrin</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Velbrin-Datei auswählen</source>
        <translation>Select Velbrin file</translation>
    </message>
    <message>
        <source>Plenvo-Datei auswählen</source>
        <translation>Select Plenvo file</translation>
    </message>
    <message>
        <source>Velbrin (*.vb2)</source>
        <translation>Velbrin files (*.vb2)</translation>
    </message>
    <message>
        <source>Plenvo Projekt (*.plp)</source>
        <translation>Plenvo project (*.plp)</translation>
    </message>
    <message>
        <source>Zu importierende Adressdatei auswählen</source>
        <translation>Select the address file to import</translation>
    </message>
    <message>
        <source>Adressdateien (*.csv *.txt *asc *.tab *.prn);;alle Dateien (*.*)</source>
        <translation>Address files (*.csv *.txt *asc *.tab *.prn);;All files (*.*)</translation>
    </message>
</context>
<context>
    <name>PLVCompanyImportWriter</name>
    <message>
        <source>Die Firmen konnten nicht in das Projekt geschrieben werden.</source>
        <translation>The companies could not be written to the project.</translation>
    </message>
</context>
<context>
    <name>PLVCompleter</name>
    <message>
        <source>Autotexte</source>
        <translation>Auto texts</translation>
    </message>
    <message>
        <source>Diese Funktion erlaubt das automatische Einfügen der Texte, die bisher in dieses Feld eingetragen wurden.
Für dieses Feld stehen noch keine gespeicherten Eingaben zur Verfügung. Sobald einmal Text eingegeben wurde, wird dieser für künftige Berichte in diesem Feld zur Auswahl angeboten.

Sie können Ihre Textblöcke auch löschen, ändern, oder manuell neue Texte hinzufügen.
</source>
        <translation>This function inserts automatically the texts that have been entered in this field before.
There are no stored entries for this field yet. As soon as a text has been entered once, it is offered for selection in this field in future.

You can also delete or change your text blocks, or add new texts by hand.
</translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>Do not show this message again</translation>
    </message>
    <message>
        <source>Autotexte bearbeiten</source>
        <translation>Edit auto texts</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>PLVCompleterDialog</name>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Do you want to discard the changes?</translation>
    </message>
    <message>
        <source>&lt;Neuer Eintrag&gt;</source>
        <translation>&lt;New entry&gt;</translation>
    </message>
    <message>
        <source>Alle Completer zurücksetzen</source>
        <translation>Reset all suggestion lists</translation>
    </message>
    <message>
        <source>Alle Completer werden auf den Auslieferungszustand zurückgesetzt.
Alle eingegebenen Textvorschläge werden dabei gelöscht!</source>
        <translation>All suggestion lists are reset to their delivered state.
All text suggestions entered will be deleted!</translation>
    </message>
</context>
<context>
    <name>PLVCompleterDialogClass</name>
    <message>
        <source>Autovervollständigen bearbeiten</source>
        <translation>Edit auto-completion</translation>
    </message>
    <message>
        <source>Textvorschläge aktivieren:</source>
        <translation>Activate text suggestions:</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Add entry</translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation>Delete entry</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PLVCompleterLineEdit</name>
    <message>
        <source>Diese Funktion erlaubt das automatische Einfügen der 
Texte, die bisher in dieses Feld eingetragen wurden.</source>
        <translation>This function inserts automatically the 
texts that have been entered in this field before.</translation>
    </message>
</context>
<context>
    <name>PLVCompleterModel</name>
    <message>
        <source>Feld</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
</context>
<context>
    <name>PLVCompleterSettings</name>
    <message>
        <source>Büro</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>Küche</source>
        <translation>Kitchen</translation>
    </message>
    <message>
        <source>WC</source>
        <translation>WC</translation>
    </message>
    <message>
        <source>Flur</source>
        <translation>Corridor</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Staircase</translation>
    </message>
    <message>
        <source>Zimmer</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Mangel vor Abnahme (§ 4 Nr. 7 VOB/B)</source>
        <translation>Defect before acceptance (§ 4 No. 7 VOB/B)</translation>
    </message>
    <message>
        <source>Gewährleistungsmangel (§ 13 Abs. 5 Nr. 1 VOB/B)</source>
        <translation>Warranty defect (§ 13 para. 5 No. 1 VOB/B)</translation>
    </message>
    <message>
        <source>Mangelfolgeschaden</source>
        <translation>Consequential damage</translation>
    </message>
    <message>
        <source>Mangel im Bestand</source>
        <translation>Defect in existing building</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Niedrig</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>UG-001</source>
        <translation>B-001</translation>
    </message>
    <message>
        <source>EG-001</source>
        <translation>GF-001</translation>
    </message>
    <message>
        <source>OG-001</source>
        <translation>1F-001</translation>
    </message>
    <message>
        <source>DG-001</source>
        <translation>AT-001</translation>
    </message>
</context>
<context>
    <name>PLVCompleterTextEdit</name>
    <message>
        <source>Diese Funktion erlaubt das automatische Einfügen der 
Texte, die bisher in dieses Feld eingetragen wurden.</source>
        <translation>This function inserts automatically the 
texts that have been entered in this field before.</translation>
    </message>
</context>
<context>
    <name>PLVDataImportDefectAssignDialog</name>
    <message>
        <source>Mangel im Velbrin</source>
        <translation>Defect in the Velbrin</translation>
    </message>
    <message>
        <source>Mängel im Plenvo</source>
        <translation>Defects in Plenvo</translation>
    </message>
    <message>
        <source>Als neuen Mangel importieren</source>
        <translation>Import as a new defect</translation>
    </message>
    <message>
        <source>Dem ausgewählten Mangel zuweisen</source>
        <translation>Assign to the selected defect</translation>
    </message>
    <message>
        <source>Zuordnen eines Mangels</source>
        <translation>Assigning a defect</translation>
    </message>
    <message>
        <source>
Für folgenden Velbrin-Mangel ist beim Import ein Konflikt entstanden.
Der Mangel konnte keinem Mangel im Plenvo zugeordnet werden.
Sie können
- den Velbrin-Mangel als neuen Mangel importieren oder
- den Velbrin-Mangel einem im Plenvo bestehenden Mangel zuordnen,
 um diesen zu aktualisieren.

</source>
        <translation>
A conflict arose during the import for the following Velbrin defect.
The defect could not be assigned to any defect in Plenvo.
You can
- import the Velbrin defect as a new defect or
- assign the Velbrin defect to an existing defect in Plenvo
 to update that one.

</translation>
    </message>
    <message>
        <source>Bericht: </source>
        <translation>Report: </translation>
    </message>
    <message>
        <source>
Beschreibung:
</source>
        <translation>
Description:
</translation>
    </message>
    <message>
        <source>
Raumname: </source>
        <translation>
Room name: </translation>
    </message>
    <message>
        <source>
Raumbuch-Nr.: </source>
        <translation>
Room schedule no.: </translation>
    </message>
    <message>
        <source>
Firma: </source>
        <translation>
Company: </translation>
    </message>
    <message>
        <source>
Frist: </source>
        <translation>
Deadline: </translation>
    </message>
    <message>
        <source>
Anzahl Fotos: </source>
        <translation>
Number of photos: </translation>
    </message>
    <message>
        <source>Mangel </source>
        <translation>Defect </translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Mangel zuweisen</source>
        <translation>Assign defect</translation>
    </message>
    <message>
        <source>Sie haben keinen Mangel ausgewählt.</source>
        <translation>You have not selected a defect.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Neuer Mangel</source>
        <translation>New defect</translation>
    </message>
    <message>
        <source>Sie haben einen Mangel ausgewählt.
Soll der Velbrin-Mangel trotzdem als ein neuer Mangel importiert werden?</source>
        <translation>You have selected a defect.
Should the Velbrin defect be imported as a new defect anyway?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> - mit Minderung</source>
        <translation> - with reduction</translation>
    </message>
    <message>
        <source>
Typ: </source>
        <translation>
Type: </translation>
    </message>
    <message>
        <source>
Autor: </source>
        <translation>
Author: </translation>
    </message>
    <message>
        <source>
Erfasst am: </source>
        <translation>
Recorded on: </translation>
    </message>
    <message>
        <source>
Plan: </source>
        <translation>
Plan: </translation>
    </message>
    <message>
        <source>
Beseitigungsanweisung:
</source>
        <translation>
Rectification instruction:
</translation>
    </message>
    <message>
        <source>
Priorität: </source>
        <translation>
Priority: </translation>
    </message>
    <message>
        <source>
1.Nachfrist: </source>
        <translation>
1st extended deadline: </translation>
    </message>
    <message>
        <source>
2.Nachfrist: </source>
        <translation>
2nd extended deadline: </translation>
    </message>
    <message>
        <source>
Status: </source>
        <translation>
Status: </translation>
    </message>
    <message>
        <source>Mangel im Plenvo</source>
        <translation>Defect in Plenvo</translation>
    </message>
</context>
<context>
    <name>PLVDateEdit</name>
    <message>
        <source>Datum auswählen</source>
        <translation>Choose date</translation>
    </message>
    <message>
        <source>Format-Fehler</source>
        <translation>Format error</translation>
    </message>
    <message>
        <source>Das eingegebene Datum ist nicht korrekt.
Bitte verwenden Sie das Format %1!</source>
        <translation>The date entered is not correct.
Please use the format %1!</translation>
    </message>
</context>
<context>
    <name>PLVDefectEditor</name>
    <message>
        <source>Fotos bearbeiten</source>
        <translation>Edit photos</translation>
    </message>
    <message>
        <source>Fotos hinzufügen</source>
        <translation>Add photos</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Planverwaltung</source>
        <translation>Plan management</translation>
    </message>
    <message>
        <source>Neu...</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>Planzuordnung aufheben</source>
        <translation>Remove plan assignment</translation>
    </message>
    <message>
        <source>Die Firma konnte nicht angelegt werden.</source>
        <translation>The company could not be created.</translation>
    </message>
    <message>
        <source>Der Status konnte nicht angelegt werden.</source>
        <translation>The status could not be created.</translation>
    </message>
    <message>
        <source>Neuen Status anlegen</source>
        <translation>Create new status</translation>
    </message>
    <message>
        <source>Sie können hier einen neuen Status für dieses Projekt anlegen</source>
        <translation>Here you can create a new status for this project</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Plan austauschen</source>
        <translation>Replace plan</translation>
    </message>
    <message>
        <source>Dem Mangel ist bereits ein Plan zugeordnet.
Soll der Plan tatsächlich ausgetauscht werden?</source>
        <translation>A plan is already assigned to the defect.
Do you really want to replace the plan?</translation>
    </message>
    <message>
        <source>Plan auswählen</source>
        <translation>Select plan</translation>
    </message>
    <message>
        <source>Fehler Plan Import</source>
        <translation>Plan import error</translation>
    </message>
    <message>
        <source>Der Plan %1 konnte nicht importiert werden.</source>
        <translation>The plan %1 could not be imported.</translation>
    </message>
</context>
<context>
    <name>PLVDefectEditorClass</name>
    <message>
        <source>Mangel bearbeiten</source>
        <translation>Edit defect</translation>
    </message>
    <message>
        <source>Erfassung</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Erfasst von</source>
        <translation>Recorded by</translation>
    </message>
    <message>
        <source>am</source>
        <translation>on</translation>
    </message>
    <message>
        <source>Lokalisierung</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Room name</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>Room schedule no.</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Plan austauschen</source>
        <translation>Replace plan</translation>
    </message>
    <message>
        <source>Marker bearbeiten</source>
        <translation>Edit markers</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Fotos hinzufügen</source>
        <translation>Add photos</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>Beseitigungsanweisung</source>
        <translation>Rectification instruction</translation>
    </message>
    <message>
        <source>Priorität</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Minderung</source>
        <translation>Reduction</translation>
    </message>
    <message>
        <source>Frist</source>
        <translation>Deadline</translation>
    </message>
    <message>
        <source>1. Nachfrist</source>
        <translation>1st extended deadline</translation>
    </message>
    <message>
        <source>2. Nachfrist</source>
        <translation>2nd extended deadline</translation>
    </message>
</context>
<context>
    <name>PLVFileDialogs</name>
    <message>
        <source>Die Datei %1 existiert bereits.
Möchten Sie sie ersetzen?</source>
        <translation>The file %1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>PLVFileOperations</name>
    <message>
        <source>Dies ist keine gewöhnliche Datei, sondern zum Beispiel ein Ordner, eine benannte Pipe oder ein Gerät.</source>
        <translation>This is not an ordinary file but, for example, a folder, a named pipe or a device.</translation>
    </message>
</context>
<context>
    <name>PLVFilterDialog</name>
    <message>
        <source>Nach Typ
</source>
        <translation>By type
</translation>
    </message>
    <message>
        <source>Nach Raum
</source>
        <translation>By room
</translation>
    </message>
    <message>
        <source>Nach Raumbuch-Nr.
</source>
        <translation>By room schedule no.
</translation>
    </message>
    <message>
        <source>Nach Priorität
</source>
        <translation>By priority
</translation>
    </message>
    <message>
        <source>Mängelliste kompakt</source>
        <translation>Compact defect list</translation>
    </message>
    <message>
        <source>Mängelliste detailliert</source>
        <translation>Detailed defect list</translation>
    </message>
    <message>
        <source>Fehleingabe bei der Datenauswahl der Mängelliste</source>
        <translation>Invalid entry in the defect list selection</translation>
    </message>
    <message>
        <source>Fehler bei den Erfassungsdaten:
 Das Von-Datum muss vor dem Bis-Datum liegen.</source>
        <translation>Error in the recording dates:
 The from date must be before the to date.</translation>
    </message>
    <message>
        <source>Sie haben folgende Filter eingeschaltet ohne eine Auswahl zu treffen:
</source>
        <translation>You have switched on the following filters without selecting anything:
</translation>
    </message>
    <message>
        <source>Datenauswahl zur Mängelliste</source>
        <translation>Defect list selection</translation>
    </message>
    <message>
        <source>Die Liste der ausgewählten Mängel ist leer, da kein Mangel die eingestellten Auswahlkriterien erfüllt.</source>
        <translation>The list of selected defects is empty because no defect meets the selection criteria.</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich alle Filter, Daten und Auswahllisten zurücksetzen?</source>
        <translation>Do you really want to reset all filters, dates and selection lists?</translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Beachten Sie, dass das Von-Datum vor dem Bis-Datum liegen muss.</source>
        <translation>Please note that the from date must be before the to date.</translation>
    </message>
    <message>
        <source>Möchten Sie das Häkchen entfernen?

Dann klicken Sie bitte nochmals. Beim ersten Klick wird die Auswahl-Liste des Filters geladen, erst beim zweiten Klick wird das Häkchen entfernt.
</source>
        <translation>Do you want to remove the tick?

Then please click again. The first click loads the selection list of the filter; only the second click removes the tick.
</translation>
    </message>
    <message>
        <source>Nach Firma
</source>
        <translation>By company
</translation>
    </message>
    <message>
        <source>Nach Status
</source>
        <translation>By status
</translation>
    </message>
</context>
<context>
    <name>PLVFilterDialogClass</name>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Print defect list</translation>
    </message>
    <message>
        <source>Filtern der Mängel</source>
        <translation>Filtering the defects</translation>
    </message>
    <message>
        <source>Um nur bestimmte Mängel zu drucken, setzen Sie bitte die entsprechenden Filter. 
Um alle Mängel zu drucken, entfernen Sie sämtliche Häkchen.</source>
        <translation>To print only certain defects, please set the corresponding filters. 
To print all defects, remove all ticks.</translation>
    </message>
    <message>
        <source>Nach Erfassungsdatum</source>
        <translation>By recording date</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Nach  Fristablauf spätestens:</source>
        <translation>By  deadline no later than:</translation>
    </message>
    <message>
        <source>Nach Firma</source>
        <translation>By company</translation>
    </message>
    <message>
        <source>Mängel ohne Firmenzuordnung</source>
        <translation>Defects without company</translation>
    </message>
    <message>
        <source>Nach Typ</source>
        <translation>By type</translation>
    </message>
    <message>
        <source>Nach Raum</source>
        <translation>By room</translation>
    </message>
    <message>
        <source>Nach Raumbuch-Nr.</source>
        <translation>By room schedule no.</translation>
    </message>
    <message>
        <source>Nach Priorität</source>
        <translation>By priority</translation>
    </message>
    <message>
        <source>Nach Status</source>
        <translation>By status</translation>
    </message>
    <message>
        <source>Nach Minderung</source>
        <translation>By reduction</translation>
    </message>
    <message>
        <source>mit Minderung</source>
        <translation>with reduction</translation>
    </message>
    <message>
        <source>ohne Minderung</source>
        <translation>without reduction</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Alle wählen</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>Auswahl umkehren</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation>Sort order</translation>
    </message>
    <message>
        <source>nach Erfassungsdatum</source>
        <translation>by recording date</translation>
    </message>
    <message>
        <source>nach Firmenname</source>
        <translation>by company name</translation>
    </message>
    <message>
        <source>nach Frist</source>
        <translation>by deadline</translation>
    </message>
    <message>
        <source>nach Nummer</source>
        <translation>by number</translation>
    </message>
    <message>
        <source>aufsteigend</source>
        <translation>ascending</translation>
    </message>
    <message>
        <source>absteigend</source>
        <translation>descending</translation>
    </message>
    <message>
        <source>Fotos und Pläne</source>
        <translation>Photos and plans</translation>
    </message>
    <message>
        <source>Ausgabe der Fotos innerhalb der Liste</source>
        <translation>Print the photos within the list</translation>
    </message>
    <message>
        <source>Ausgabe der Fotos als Anhang</source>
        <translation>Print the photos as an annex</translation>
    </message>
    <message>
        <source>Ausgabe der Pläne als Anhang</source>
        <translation>Print the plans as an annex</translation>
    </message>
    <message>
        <source>Alle Filter zurücksetzen</source>
        <translation>Reset all filters</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>PDF speichern</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Speichern und beenden</source>
        <translation>Save and close</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PLVImportFromAppDialog</name>
    <message>
        <source>Import aus der Zorvane App</source>
        <translation>Import from the Zorvane app</translation>
    </message>
    <message>
        <source>&lt;p&gt;Die Zorvane App ermöglicht das Erfassen von Mängeln und Mängelfotos per Smartphone auf der Baustelle.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Download (kostenlos&lt;/b&gt;): &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Zorvane Velbrin App&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Velbrin erstellen&lt;/b&gt;&lt;/p&gt;&lt;p&gt;In der App legen Sie bitte ein Velbrin an, tippen Sie dann auf das Seitenmenü, auf Velbrins und auf das Zahnrad neben dem neuen Velbrin. Wählen Sie den &amp;quot;Import-Export-Modus&amp;quot;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Mängel erfassen&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Tippen Sie nun auf das Seitenmenü auf &amp;quot;Bauberichte&amp;quot; und im Baubericht auf &amp;quot;Mängel&amp;quot;. Hier können Sie Mängel und dazugehörige Daten erfassen. Auch Firmendaten können an dieser Stelle erfasst und zugeordnet werden. Bitte legen Sie für jede Baubegehung einen neuen Baubericht an, da das Berichtsdatum als Erfassungsdatum der Mängel verwendet wird.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Mangel-Fotos zuzuordnen&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Tippen auf das Kamerasymbol, nehmen das Foto auf und öffnen Sie dieses nach dem Speichern durch Antippen. Im Feld &amp;quot;Mängelbeschreibung&amp;quot; können Sie entweder durch Eingabe eines Textes einen neuen Mängel erfassen, dem das Foto dann zugeordnet wird, oder durch Antippen des Pfeils einen bereits vorhandenen Mangel für die Zuordnung auswählen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. Mängel in den Plenvo importieren&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Klicken Sie in der App bitte auf das Seitenmenü und dann auf Synchronisation. Jetzt wählen Sie die gewünschte Synchronisationsmethode und übertragen Sie die Datei an den Computer. Anschließend importieren Sie die Datei:&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;The Zorvane app lets you record defects and defect photos with a smartphone on the building site.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Download (free&lt;/b&gt;): &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Zorvane Velbrin App&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Create a Velbrin&lt;/b&gt;&lt;/p&gt;&lt;p&gt;In the app, please create a Velbrin, then tap the side menu, Velbrins and the gear wheel next to the new Velbrin. Choose the &amp;quot;import-export mode&amp;quot;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Record defects&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Now tap &amp;quot;Construction reports&amp;quot; in the side menu and &amp;quot;Defects&amp;quot; in the construction report. Here you can record defects and their data. Company data can also be recorded and assigned here. Please create a new construction report for every site inspection, as the report date is used as the recording date of the defects.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Assign defect photos&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Tap the camera symbol, take the photo and open it after saving by tapping it. In the field &amp;quot;Defect description&amp;quot; you can either record a new defect by entering a text, to which the photo is then assigned, or choose an existing defect for the assignment by tapping the arrow.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. Import the defects into Plenvo&lt;/b&gt;&lt;/p&gt;&lt;p&gt;In the app, please tap the side menu and then Synchronisation. Now choose the synchronisation method you want and transfer the file to the computer. Then import the file:&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Datei importieren</source>
        <translation>Import file</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PLVInitialImportDialog</name>
    <message>
        <source>Datenimport aus Velbrin</source>
        <translation>Data import from Velbrin</translation>
    </message>
    <message>
        <source>Automatischer Import neuer Mängel und Firmen beim Öffnen des Projekts</source>
        <translation>Automatic import of new defects and companies when the project is opened</translation>
    </message>
    <message>
        <source>Zusätzlich auch bereits importierte Daten aktualisieren</source>
        <translation>Also update data imported before</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PLVLanguageDialog</name>
    <message>
        <source>Sprache wurde geändert</source>
        <translation>Language has been changed</translation>
    </message>
    <message>
        <source>Soll das Programm jetzt neu gestartet werden?</source>
        <translation>Restart the program now?</translation>
    </message>
    <message>
        <source>(Die neue Spracheinstellung erfordert einen Programm-Neustart)</source>
        <translation>(The new language setting requires a restart of the program)</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Restart now</translation>
    </message>
    <message>
        <source>Später neu starten</source>
        <translation>Restart later</translation>
    </message>
</context>
<context>
    <name>PLVLanguageDialogClass</name>
    <message>
        <source>Sprachauswahl</source>
        <translation>Language selection</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Choose language</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Englisch USA</source>
        <translation>English USA</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Die gewählte Sprache wird nach einem Neustart der Anwendung aktiviert.</source>
        <translation>The chosen language takes effect after the application has been restarted.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PLVLogoDialog</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Logos unter Kopfzeile anzeigen</source>
        <translation>Show logos below the header</translation>
    </message>
    <message>
        <source>Logohöhe im Druck:</source>
        <translation>Logo height in print:</translation>
    </message>
    <message>
        <source>Logo bearbeiten</source>
        <translation>Edit logo</translation>
    </message>
    <message>
        <source>Erstes Logo</source>
        <translation>First logo</translation>
    </message>
    <message>
        <source>Zweites Logo</source>
        <translation>Second logo</translation>
    </message>
</context>
<context>
    <name>PLVLogoPanel</name>
    <message>
        <source>Neues Logo einfügen</source>
        <translation>Insert new logo</translation>
    </message>
    <message>
        <source>Aktuelles Logo entfernen</source>
        <translation>Remove current logo</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Alignment:</translation>
    </message>
    <message>
        <source>Logo auswählen</source>
        <translation>Choose logo</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Images (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Fehler Logoimport</source>
        <translation>Logo import error</translation>
    </message>
    <message>
        <source>Das Logo %1 konnte nicht importiert werden.</source>
        <translation>The logo %1 could not be imported.</translation>
    </message>
</context>
<context>
    <name>PLVMainWindow</name>
    <message>
        <source>Plenvo Projekt (*.plp)</source>
        <translation>Plenvo project (*.plp)</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung ein</source>
        <translation>Spell check on</translation>
    </message>
    <message>
        <source>Spalten ausblenden</source>
        <translation>Hide columns</translation>
    </message>
    <message>
        <source>Alle Spalten einblenden</source>
        <translation>Show all columns</translation>
    </message>
    <message>
        <source>Dieser Mangel ist in keinem Plan verortet.
Mit einem Doppelklick in dieses Fenster können Sie dem Mangel einen Plan zuordnen.
Mit einem Doppelklick auf einen Mangel können Sie diesen Mangel bearbeiten.
</source>
        <translation>This defect is not located on any plan.
Double-click in this window to assign a plan to the defect.
Double-click a defect to edit it.
</translation>
    </message>
    <message>
        <source>Hilfetexte ausschalten</source>
        <translation>Turn help texts off</translation>
    </message>
    <message>
        <source>Hilfetexte einschalten</source>
        <translation>Turn help texts on</translation>
    </message>
    <message>
        <source>Projekt:</source>
        <translation>Project:</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Beim Erstellen eines neuen Projekts ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while creating a new project!</translation>
    </message>
    <message>
        <source>Beim Schließen des Projekts ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while closing the project!</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Das Projekt kann nicht gespeichert werden, da die Datei
%1
schreibgeschützt ist.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>The project cannot be saved because the file
%1
is write-protected.

Do you want to save the changes in a new file?</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Projekt geändert</source>
        <translation>Project changed</translation>
    </message>
    <message>
        <source>Das Projekt wurde geändert.
Die Datei 
%1
ist jedoch schreibgeschützt.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>The project has been changed.
However, the file 
%1
is write-protected.

Do you want to save the changes in a new file?</translation>
    </message>
    <message>
        <source>Das Projekt wurde geändert. Möchten Sie die Änderungen speichern?</source>
        <translation>The project has been changed. Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Zorvane Plenvo</source>
        <translation>Zorvane Plenvo</translation>
    </message>
    <message>
        <source>Neues Plenvo-Projekt</source>
        <translation>New Plenvo project</translation>
    </message>
    <message>
        <source>Plenvo-Projekt - %0</source>
        <translation>Plenvo project - %0</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Spell check off</translation>
    </message>
    <message>
        <source>Das Modul Rechtschreibprüfung ist nicht geladen!</source>
        <translation>The spell-check module is not loaded!</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Projekt öffnen</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>Beim Öffnen des gewählten Projekts ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while opening the selected project!</translation>
    </message>
    <message>
        <source>Beim Speichern des Projekts ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while saving the project!</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Clean up database</translation>
    </message>
    <message>
        <source> Verringern der Datenbankgröße durch Bereinigung der Datenbank</source>
        <translation> Reducing the database size by cleaning up the database</translation>
    </message>
    <message>
        <source>Bestimmte Datenbankvorgänge, wie z.B. das Löschen von Daten, führen zur Fragmentierung der Datenbank-Datei.</source>
        <translation>Certain database operations, such as deleting data, fragment the database file.</translation>
    </message>
    <message>
        <source>Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.</source>
        <translation>Cleaning up the database arranges the table data contiguously and reorganises the structure of the database file.</translation>
    </message>
    <message>
        <source>Dieser Vorgang kann, insbesondere nach dem Löschen von Fotos, zu einer z.T. erheblichen Reduzierung der Dateigröße führen.</source>
        <translation>This operation can reduce the file size considerably, especially after photos have been deleted.</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Das Projekt wurde noch nicht gespeichert.
Sie müssen das Projekt vor der Bereinigung der Datenbank speichern.</source>
        <translation>The project has not been saved yet.
You must save the project before the database is cleaned up.</translation>
    </message>
    <message>
        <source>Das Projekt wurde geändert.
Vor dem Bereinigen der Datenbank werden die Änderungen gespeichert.
</source>
        <translation>The project has been changed.
The changes will be saved before the database is cleaned up.
</translation>
    </message>
    <message>
        <source>Speichern und Bereinigen der Datenbank</source>
        <translation>Save and clean up the database</translation>
    </message>
    <message>
        <source>Beim Speichern des Projekts ist ein Fehler aufgetreten!
Die Datenbank konnte nicht bereinigt werden.
</source>
        <translation>An error occurred while saving the project!
The database could not be cleaned up.
</translation>
    </message>
    <message>
        <source>Automatischen Import neuer Mängel und Firmen ausschalten</source>
        <translation>Turn off automatic import of new defects and companies</translation>
    </message>
    <message>
        <source>Automatischen Import neuer Mängel und Firmen einschalten</source>
        <translation>Turn on automatic import of new defects and companies</translation>
    </message>
    <message>
        <source>Automatischen Import und Aktualisierung vorhandener Mängel und Firmen ausschalten</source>
        <translation>Turn off automatic import and update of existing defects and companies</translation>
    </message>
    <message>
        <source>Automatischen Import und Aktualisierung vorhandener Mängel und Firmen einschalten</source>
        <translation>Turn on automatic import and update of existing defects and companies</translation>
    </message>
    <message>
        <source>Plenvo</source>
        <translation>Plenvo</translation>
    </message>
    <message>
        <source>Der neue Mangel konnte nicht gespeichert werden.</source>
        <translation>The new defect could not be saved.</translation>
    </message>
</context>
<context>
    <name>PLVMainWindowClass</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Alle Spalten anzeigen</source>
        <translation>Show all columns</translation>
    </message>
    <message>
        <source>An Fenstergröße anpassen</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Vorherige Dateien...</source>
        <translation>Recent files...</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Datenimport</source>
        <translation>Data import</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Stammdaten</source>
        <translation>Master data</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Symbolleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Placeholder</source>
        <translation>Placeholder</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Pläne</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>Planverwaltung öffnen</source>
        <translation>Open plan management</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Spell check off</translation>
    </message>
    <message>
        <source>Plangröße</source>
        <translation>Plan size</translation>
    </message>
    <message>
        <source>Fotogröße</source>
        <translation>Photo size</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Statusverwaltung öffnen</source>
        <translation>Open status management</translation>
    </message>
    <message>
        <source>Texte ändern - Eingabe</source>
        <translation>Change texts - input</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Choose language</translation>
    </message>
    <message>
        <source>Projektdaten bearbeiten</source>
        <translation>Edit project data</translation>
    </message>
    <message>
        <source>Firmenliste bearbeiten</source>
        <translation>Edit company list</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Company data output format</translation>
    </message>
    <message>
        <source>Mangel hinzufügen</source>
        <translation>Add defect</translation>
    </message>
    <message>
        <source>neue Mängel</source>
        <translation>new defects</translation>
    </message>
    <message>
        <source>Standardmarker</source>
        <translation>Standard marker</translation>
    </message>
    <message>
        <source>Mängeltexte im Plan</source>
        <translation>Defect texts on the plan</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Clean up database</translation>
    </message>
    <message>
        <source>Mängelliste kompakt</source>
        <translation>Defect list, compact</translation>
    </message>
    <message>
        <source>Mängelliste detailliert</source>
        <translation>Defect list, detailed</translation>
    </message>
    <message>
        <source>Logo hinzufügen / bearbeiten</source>
        <translation>Add / edit logo</translation>
    </message>
    <message>
        <source>Mängel und Firmen aus einem Velbrin importieren</source>
        <translation>Import defects and companies from a Velbrin</translation>
    </message>
    <message>
        <source>Automatischen Import neuer Mängel und Firmen einschalten</source>
        <translation>Turn on automatic import of new defects and companies</translation>
    </message>
    <message>
        <source>Automatischen Import und Aktualisierung vorhandener Mängel und Firmen einschalten</source>
        <translation>Turn on automatic import and update of existing defects and companies</translation>
    </message>
    <message>
        <source>Import von Firmen aus anderer Plenvo-Datei</source>
        <translation>Import companies from another Plenvo file</translation>
    </message>
    <message>
        <source>Import von Firmen aus Zorvane Velbrin</source>
        <translation>Import companies from Zorvane Velbrin</translation>
    </message>
    <message>
        <source>Import von Firmen aus externer Adress-Datei</source>
        <translation>Import companies from an external address file</translation>
    </message>
    <message>
        <source>Mängel und Firmen aus dem Velbrin aktualisieren</source>
        <translation>Update defects and companies from the Velbrin</translation>
    </message>
    <message>
        <source>Hilfetexte einschalten</source>
        <translation>Turn help texts on</translation>
    </message>
    <message>
        <source>Info über Plenvo</source>
        <translation>About Plenvo</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Mängel und Firmen aus der Zorvane App importieren
</source>
        <translation>Import defects and companies from the Zorvane app
</translation>
    </message>
    <message>
        <source>Importiert Mängel aus der Zorvane App</source>
        <translation>Imports defects from the Zorvane app</translation>
    </message>
    <message>
        <source>Auf Updates prüfen</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Wie übernehme ich Mängel und
Firmen aus einem Velbrin?</source>
        <translation>How do I import defects and
companies from a Velbrin?</translation>
    </message>
    <message>
        <source>Wie übernehme ich Mängel und Firmen
von einem Mobilgerät?</source>
        <translation>How do I import defects and companies
from a mobile device?</translation>
    </message>
</context>
<context>
    <name>PLVMarkerTextItem</name>
    <message>
        <source>Mangel </source>
        <translation>Defect </translation>
    </message>
</context>
<context>
    <name>PLVMasterDataDialog</name>
    <message>
        <source>- leer -</source>
        <translation>- empty -</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Projektname</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Bitte denken Sie daran, den Projektnamen in der Kopfzeile zu platzieren (empfohlen)!</source>
        <translation>Please remember to put the project name in the header (recommended)!</translation>
    </message>
    <message>
        <source>Architekt</source>
        <translation>Architect</translation>
    </message>
    <message>
        <source>Jorin</source>
        <translation>Jorin</translation>
    </message>
    <message>
        <source>Falkmer</source>
        <translation>Falkmer</translation>
    </message>
    <message>
        <source>Falkmer &amp; Söhne</source>
        <translation>Falkmer &amp; Sons</translation>
    </message>
    <message>
        <source>Musterstraße. 99</source>
        <translation>99 Sample Street</translation>
    </message>
    <message>
        <source>12345</source>
        <translation>AB1 2CD</translation>
    </message>
    <message>
        <source>Musterstadt</source>
        <translation>Sampletown</translation>
    </message>
    <message>
        <source>Tel. 0123-45678</source>
        <translation>Tel. 0123-45678</translation>
    </message>
    <message>
        <source>Fax 0123-456789</source>
        <translation>Fax 0123-456789</translation>
    </message>
    <message>
        <source>Mobil 0178-7654321</source>
        <translation>Mobile 0178-7654321</translation>
    </message>
    <message>
        <source>j.falkmer@example.com</source>
        <translation>j.falkmer@example.com</translation>
    </message>
</context>
<context>
    <name>PLVMasterDataDialogClass</name>
    <message>
        <source>Projektdaten</source>
        <translation>Project data</translation>
    </message>
    <message>
        <source>Projektname:</source>
        <translation>Project name:</translation>
    </message>
    <message>
        <source>Projektnummer:</source>
        <translation>Project number:</translation>
    </message>
    <message>
        <source>Druckausgabe</source>
        <translation>Printout</translation>
    </message>
    <message>
        <source>Kopfzeile:</source>
        <translation>Header:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Mitte:</source>
        <translation>Centre:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Fußzeile:</source>
        <translation>Footer:</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Company list</translation>
    </message>
    <message>
        <source>Firmendaten</source>
        <translation>Company data</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Company data output format</translation>
    </message>
    <message>
        <source>Ausgabeformat für Firmendaten</source>
        <translation>Output format for company data</translation>
    </message>
    <message>
        <source>Text 1:</source>
        <translation>Text 1:</translation>
    </message>
    <message>
        <source>Text 2:</source>
        <translation>Text 2:</translation>
    </message>
    <message>
        <source>Dieses Feld in Klammern setzen</source>
        <translation>Put this field in brackets</translation>
    </message>
    <message>
        <source>Text 3:</source>
        <translation>Text 3:</translation>
    </message>
    <message>
        <source>Beispiel:</source>
        <translation>Example:</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Reset to factory settings</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Firmen importieren</source>
        <translation>Import companies</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PLVPdfConverter</name>
    <message>
        <source>Bei der PDF-Konvertierung ist ein Fehler aufgetreten.
Die PDF-Datei %1 wurde nicht importiert.</source>
        <translation>An error occurred during the PDF conversion.
The PDF file %1 has not been imported.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die PDF-Datei %1 konnte nicht in den Temp-Ordner kopiert werden.</source>
        <translation>The PDF file %1 could not be copied to the temporary folder.</translation>
    </message>
    <message>
        <source>PDF-Fehler</source>
        <translation>PDF error</translation>
    </message>
    <message>
        <source>Die PDF-Konvertierung konnte nicht gestartet werden.
Die PDF-Datei %1 wurde nicht importiert.</source>
        <translation>The PDF conversion could not be started.
The PDF file %1 has not been imported.</translation>
    </message>
</context>
<context>
    <name>PLVPhotoEditor</name>
    <message>
        <source>Folgende Schriften sind auf Ihrem System nicht installiert:</source>
        <translation>The following fonts are not installed on your system:</translation>
    </message>
    <message>
        <source>
Sie müssen diese Schriften installieren, um den vollen Funktionsumfang des Fotoeditors nutzen zu können.</source>
        <translation>
You must install these fonts to use all the functions of the photo editor.</translation>
    </message>
    <message>
        <source>Fehlende Schriften im Fotoeditor</source>
        <translation>Fonts missing in the photo editor</translation>
    </message>
    <message>
        <source>Eigenes Symbol erstellen</source>
        <translation>Create your own symbol</translation>
    </message>
    <message>
        <source>Objektfarbe wählen</source>
        <translation>Choose object colour</translation>
    </message>
    <message>
        <source>Sie haben kein Objekt ausgewählt.
Sie wählen ein Objekt aus, indem Sie es anklicken.
Sie wählen mehrere Objekte aus, indem Sie sie bei gedrückter Strg-Taste anklicken.
</source>
        <translation>You have not selected an object.
You select an object by clicking it.
You select several objects by clicking them while holding down the Ctrl key.
</translation>
    </message>
    <message>
        <source>Objekte drehen</source>
        <translation>Rotate objects</translation>
    </message>
    <message>
        <source>Objekt vergrößern</source>
        <translation>Enlarge object</translation>
    </message>
    <message>
        <source>Objekt verkleinern</source>
        <translation>Reduce object</translation>
    </message>
    <message>
        <source>Änderungen übernehmen</source>
        <translation>Apply changes</translation>
    </message>
    <message>
        <source>Ihre Änderungen werden jetzt in das Bild übernommen.
Dieser Vorgang lässt sich nicht rückgängig machen.</source>
        <translation>Your changes will now be applied to the image.
This cannot be undone.</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Do you want to discard the changes?</translation>
    </message>
</context>
<context>
    <name>PLVPhotoEditorClass</name>
    <message>
        <source>Foto bearbeiten</source>
        <translation>Edit photo</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Pfeile</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PLVPhotoInfoDialog</name>
    <message>
        <source>Fotos auswählen</source>
        <translation>Select photos</translation>
    </message>
    <message>
        <source>Fotos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Photos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Fehler Fotoimport</source>
        <translation>Photo import error</translation>
    </message>
    <message>
        <source>Das Foto %1 konnte nicht importiert werden.</source>
        <translation>The photo %1 could not be imported.</translation>
    </message>
    <message>
        <source>Fotoimport</source>
        <translation>Photo import</translation>
    </message>
    <message>
        <source>Bitte nehmen Sie nur dann Fotos im Hochformat auf, wenn das Motiv es nicht anders zulässt. Die beste Platzausnutzung im Bericht erreichen Sie mit Fotos im Querformat. Hochformate mit Seitenverhältnissen größer 4:3 können aus Platzgründen zugeschnitten werden.</source>
        <translation>Please take photos in portrait format only when the subject allows nothing else. Photos in landscape format make the best use of the space in the report. Portrait photos with an aspect ratio greater than 4:3 may be cropped for lack of space.</translation>
    </message>
    <message>
        <source>Foto löschen</source>
        <translation>Delete photo</translation>
    </message>
    <message>
        <source>Sie haben 1 Foto zum Löschen ausgewählt.
Soll dieses Foto tatsächlich gelöscht werden?</source>
        <translation>You have selected 1 photo for deletion.
Do you really want to delete this photo?</translation>
    </message>
    <message>
        <source>Fotos löschen</source>
        <translation>Delete photos</translation>
    </message>
    <message>
        <source>Sie haben %1 Fotos zum Löschen ausgewählt.
Sollen diese Foto tatsächlich gelöscht werden?</source>
        <translation>You have selected %1 photos for deletion.
Do you really want to delete these photos?</translation>
    </message>
    <message>
        <source>Bild um 90° nach links drehen</source>
        <translation>Rotate image 90° to the left</translation>
    </message>
    <message>
        <source>Bild um 90° nach rechts drehen</source>
        <translation>Rotate image 90° to the right</translation>
    </message>
    <message>
        <source>Bild um 180° drehen</source>
        <translation>Rotate image 180°</translation>
    </message>
</context>
<context>
    <name>PLVPhotoInfoDialogClass</name>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Fotos hinzufügen</source>
        <translation>Add photos</translation>
    </message>
    <message>
        <source>Fotos entfernen</source>
        <translation>Remove photos</translation>
    </message>
    <message>
        <source>In das Foto zeichnen und schreiben</source>
        <translation>Draw and write on the photo</translation>
    </message>
    <message>
        <source>Fotogröße</source>
        <translation>Photo size</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>PLVPictureStore</name>
    <message>
        <source>Ein gespeichertes Bild konnte nicht gelesen werden.</source>
        <translation>A stored picture could not be read.</translation>
    </message>
</context>
<context>
    <name>PLVPlainTextEditorClass</name>
    <message>
        <source>Text bearbeiten</source>
        <translation>Edit text</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PLVPlanEditor</name>
    <message>
        <source>Sie haben kein Objekt ausgewählt.
Sie wählen ein Objekt aus, indem Sie es anklicken.
Sie wählen mehrere Objekte aus, indem Sie sie bei gedrückter Strg-Taste anklicken.
</source>
        <translation>You have not selected an object.
You select an object by clicking it.
You select several objects by clicking them while holding down the Ctrl key.
</translation>
    </message>
    <message>
        <source>Objekte drehen</source>
        <translation>Rotate objects</translation>
    </message>
    <message>
        <source>Objekt vergrößern</source>
        <translation>Enlarge object</translation>
    </message>
    <message>
        <source>Objekt verkleinern</source>
        <translation>Reduce object</translation>
    </message>
    <message>
        <source>Farbe ändern</source>
        <translation>Change colour</translation>
    </message>
    <message>
        <source>Objektfarbe wählen</source>
        <translation>Choose object colour</translation>
    </message>
    <message>
        <source>Marker austauschen</source>
        <translation>Exchange marker</translation>
    </message>
    <message>
        <source>Sie haben keinen Marker ausgewählt.
Sie wählen einen Marker aus, indem Sie ihn anklicken.
Sie wählen mehrere Marker aus, indem Sie sie bei gedrückter Strg-Taste anklicken.
</source>
        <translation>You have not selected a marker.
You select a marker by clicking it.
You select several markers by clicking them while holding down the Ctrl key.
</translation>
    </message>
    <message>
        <source>Sie haben mehrere Marker ausgewählt.
Sollen diese Marker wirklich alle ausgetauscht werden? </source>
        <translation>You have selected several markers.
Do you really want to exchange all of these markers? </translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Do you want to discard the changes?</translation>
    </message>
</context>
<context>
    <name>PLVPlanEditorClass</name>
    <message>
        <source>Plan bearbeiten</source>
        <translation>Edit plan</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach rechts drehen</source>
        <translation>Rotate selected objects to the right</translation>
    </message>
    <message>
        <source>Selektierte Objekte vergrößern</source>
        <translation>Enlarge selected objects</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach links drehen</source>
        <translation>Rotate selected objects to the left</translation>
    </message>
    <message>
        <source>Farbe ändern</source>
        <translation>Change colour</translation>
    </message>
    <message>
        <source>Selektierte Objekte verkleinern</source>
        <translation>Reduce selected objects</translation>
    </message>
    <message>
        <source>An Fenstergröße anpassen</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PLVPlanGraphicsView</name>
    <message>
        <source>Marker/Texte löschen</source>
        <translation>Delete markers/texts</translation>
    </message>
    <message>
        <source>Sollen die selektierten Elemente wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the selected elements?</translation>
    </message>
</context>
<context>
    <name>PLVPlanInfoDialog</name>
    <message>
        <source>Pläne (*.pdf *.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Plans (*.pdf *.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Plan löschen</source>
        <translation>Delete plan</translation>
    </message>
    <message>
        <source>Sie haben 1 Plan zum Löschen ausgewählt.
Soll dieser Plan tatsächlich gelöscht werden?</source>
        <translation>You have selected 1 plan for deletion.
Do you really want to delete this plan?</translation>
    </message>
    <message>
        <source>Pläne löschen</source>
        <translation>Delete plans</translation>
    </message>
    <message>
        <source>Sie haben %1 Pläne zum Löschen ausgewählt.
Sollen diese Pläne tatsächlich gelöscht werden?</source>
        <translation>You have selected %1 plans for deletion.
Do you really want to delete these plans?</translation>
    </message>
    <message>
        <source>Der Plan %1 ist einem Mangel zugeordnet.
Wenn Sie den Plan löschen, wird diese Zuordnung aufgehoben. Der Mangel ist dann nicht mehr verortet.

Soll dieser Plan tatsächlich gelöscht werden?</source>
        <translation>The plan %1 is assigned to a defect.
If you delete the plan, this assignment is removed. The defect is then no longer located.

Do you really want to delete this plan?</translation>
    </message>
    <message>
        <source>Der Plan %1 ist %2 Mängeln zugeordnet.
Wenn Sie den Plan löschen, werden diese Zuordnungen aufgehoben. Die Mängel sind dann nicht mehr verortet.

Soll dieser Plan tatsächlich gelöscht werden?</source>
        <translation>The plan %1 is assigned to %2 defects.
If you delete the plan, these assignments are removed. The defects are then no longer located.

Do you really want to delete this plan?</translation>
    </message>
    <message>
        <source>Planauswahl</source>
        <translation>Plan selection</translation>
    </message>
    <message>
        <source>Wählen Sie zunächst per Mausklick einen Plan aus.</source>
        <translation>First select a plan with a mouse click.</translation>
    </message>
    <message>
        <source>Sie haben mehrere Pläne ausgewählt. Wählen Sie nur einen Plan aus.</source>
        <translation>You have selected several plans. Select only one plan.</translation>
    </message>
    <message>
        <source>Plan austauschen</source>
        <translation>Replace plan</translation>
    </message>
    <message>
        <source>Dem Mangel ist bereits ein Plan zugeordnet.
Soll dem Mangel tatsächlich ein neuer Plan zugeordnet werden?</source>
        <translation>A plan is already assigned to the defect.
Do you really want to assign a new plan to the defect?</translation>
    </message>
    <message>
        <source>Plan auswählen</source>
        <translation>Select plan</translation>
    </message>
    <message>
        <source>Fehler Plan Import</source>
        <translation>Plan import error</translation>
    </message>
    <message>
        <source>Der Plan %1 konnte nicht importiert werden.</source>
        <translation>The plan %1 could not be imported.</translation>
    </message>
    <message>
        <source>Neue Planversion laden</source>
        <translation>Load new plan version</translation>
    </message>
    <message>
        <source>neue Planversion auswählen</source>
        <translation>select new plan version</translation>
    </message>
    <message>
        <source>Die neue Planversion wurde erfolgreich importiert.
Sie sollten die Lage der Marker und Texte im Plan an den neuen Planinhalt anpassen.

Soll der Planeditor jetzt geöffnet werden?</source>
        <translation>The new plan version was imported successfully.
You should adapt the position of the markers and texts to the new plan content.

Do you want to open the plan editor now?</translation>
    </message>
</context>
<context>
    <name>PLVPlanInfoDialogClass</name>
    <message>
        <source>Pläne</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>Pläne hinzufügen</source>
        <translation>Add plans</translation>
    </message>
    <message>
        <source>Pläne entfernen</source>
        <translation>Remove plans</translation>
    </message>
    <message>
        <source>Neue Planversion laden</source>
        <translation>Load new plan version</translation>
    </message>
    <message>
        <source>Plangröße</source>
        <translation>Plan size</translation>
    </message>
    <message>
        <source>Ausgewählten Plan dem Mangel zuordnen</source>
        <translation>Assign selected plan to the defect</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>PLVPlanInfoEditorClass</name>
    <message>
        <source>Plandaten eingeben</source>
        <translation>Enter plan data</translation>
    </message>
    <message>
        <source>Plan-Name oder Nummer:</source>
        <translation>Plan name or number:</translation>
    </message>
    <message>
        <source>Planindex:</source>
        <translation>Plan index:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PLVPrintDefects</name>
    <message>
        <source> Mängelliste.pdf</source>
        <translation> Defect list.pdf</translation>
    </message>
    <message>
        <source>Speichern als PDF-Dokument</source>
        <translation>Save as PDF document</translation>
    </message>
    <message>
        <source>PDF speichern</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert bereits.
Möchten Sie sie ersetzen?</source>
        <translation>The file
%1
already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert bereits und kann nicht überschrieben werden.
Überprüfen Sie
- ob die Datei bereits geöffnet ist
- Ihre Schreibrechte für die Datei.</source>
        <translation>The file
%1
already exists and cannot be overwritten.
Please check
- whether the file is already open
- your write permissions for the file.</translation>
    </message>
    <message>
        <source>Die PDF-Datei
%1
wurde gespeichert, konnte aber nicht geöffnet werden. Öffnen Sie sie bitte selbst.</source>
        <translation>The PDF file
%1
was saved but could not be opened. Please open it yourself.</translation>
    </message>
    <message>
        <source>Die PDF-Datei
%1
konnte nicht geschrieben werden.
Überprüfen Sie Ihre Schreibrechte für den Ordner und den freien Platz auf dem Datenträger.</source>
        <translation>The PDF file
%1
could not be written.
Please check your write permissions for the folder and the free space on the drive.</translation>
    </message>
    <message>
        <source>Die Mängelliste konnte nicht an den Drucker übergeben werden.</source>
        <translation>The defect list could not be passed to the printer.</translation>
    </message>
    <message>
        <source>usw...</source>
        <translation>etc...</translation>
    </message>
    <message>
        <source>Der Druckauftrag wurde abgebrochen.</source>
        <translation>The print job was cancelled.</translation>
    </message>
    <message>
        <source>Der Drucker meldet einen Fehler.</source>
        <translation>The printer reports an error.</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Der gewählte Seitenbereich liegt hinter der letzten Seite der Mängelliste (Seite %1). Es wurde nichts gedruckt.</source>
        <translation>The chosen page range lies after the last page of the defect list (page %1). Nothing was printed.</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PLVPrintJob</name>
    <message>
        <source>Die Druckdatei konnte im temporären Ordner
%1
nicht vollständig geschrieben werden. Überprüfen Sie den freien Platz auf diesem Datenträger.</source>
        <translation>The print file could not be written completely in the temporary folder
%1
Please check the free space on that drive.</translation>
    </message>
</context>
<context>
    <name>PLVPrintModeSelectDialog</name>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Mängelliste &amp;kompakt</source>
        <translation>&amp;Compact defect list</translation>
    </message>
    <message>
        <source>Mängelliste &amp;detailliert</source>
        <translation>&amp;Detailed defect list</translation>
    </message>
    <message>
        <source>Druckformat wählen</source>
        <translation>Choose print format</translation>
    </message>
</context>
<context>
    <name>PLVPrintSystem</name>
    <message>
        <source>Der Drucker &quot;%1&quot; nimmt zurzeit keine Aufträge an.</source>
        <translation>The printer &quot;%1&quot; is not accepting jobs at the moment.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; ist nicht mehr vorhanden.</source>
        <translation>The printer &quot;%1&quot; no longer exists.</translation>
    </message>
    <message>
        <source>Der Druckdienst (CUPS) ist nicht erreichbar. Bitte prüfen Sie, ob er läuft oder der Druckserver im Netz erreichbar ist, und versuchen Sie es dann erneut.</source>
        <translation>The print service (CUPS) cannot be reached. Please check that it is running or that the print server can be reached on the network, then try again.</translation>
    </message>
    <message>
        <source>Die Druckbibliothek libcups des Druckdienstes CUPS konnte nicht geladen werden. Bitte installieren Sie CUPS, oder speichern Sie die Liste als PDF-Datei und drucken Sie diese.</source>
        <translation>The CUPS print service library libcups could not be loaded. Please install CUPS, or save the list as a PDF file and print that.</translation>
    </message>
</context>
<context>
    <name>PLVProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>PLVProject</name>
    <message>
        <source>Datenbankfehler</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Zorvane</source>
        <translation>Zorvane</translation>
    </message>
    <message>
        <source>Plenvo</source>
        <translation>Plenvo</translation>
    </message>
    <message>
        <source>www.zorvane.de</source>
        <translation>www.zorvane.de</translation>
    </message>
    <message>
        <source>interner Fehler</source>
        <translation>internal error</translation>
    </message>
    <message>
        <source>Datenbank-Initialisierung fehlgeschlagen.</source>
        <translation>Database initialisation failed.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Löschen der Datei
%1
 fehlgeschlagen.</source>
        <translation>Deleting the file
%1
 failed.</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Erfasst am</source>
        <translation>Recorded on</translation>
    </message>
    <message>
        <source>Raum</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>Room schedule no.</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Beseitigungsanweisung</source>
        <translation>Rectification instruction</translation>
    </message>
    <message>
        <source>Priorität</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Frist</source>
        <translation>Deadline</translation>
    </message>
    <message>
        <source>1. Nachfrist</source>
        <translation>1st extended deadline</translation>
    </message>
    <message>
        <source>2. Nachfrist</source>
        <translation>2nd extended deadline</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Minderung</source>
        <translation>Reduction</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Plan-Name oder Nummer</source>
        <translation>Plan name or number</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Mobil</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Adressenliste</source>
        <translation>Address list</translation>
    </message>
    <message>
        <source>Die Nummer des neuen Eintrags konnte nicht vergeben werden.</source>
        <translation>The number of the new entry could not be assigned.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Backup-Datei %1.</source>
        <translation>Error while copying the backup file %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht in %2 umbenannt werden.</source>
        <translation>The file %1 could not be renamed to %2.</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Clean up database</translation>
    </message>
    <message>
        <source>Die Datenbank wird jetzt bereinigt.
Dieser Vorgang kann für größere Datenbanken mehrere Minuten dauern.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>The database is now being cleaned up.
For larger databases this can take several minutes.

Do not interrupt this process and do not switch off the computer.
</translation>
    </message>
    <message>
        <source>SQL Error</source>
        <translation>SQL error</translation>
    </message>
    <message>
        <source>Aufgrund eines SQL-Fehlers konnte die Datenbank nicht bereinigt werden.</source>
        <translation>The database could not be cleaned up because of an SQL error.</translation>
    </message>
    <message>
        <source>Beim Speichern des Projekts ist ein Fehler aufgetreten!
Die Datenbank konnte nicht bereinigt werden.
</source>
        <translation>An error occurred while saving the project!
The database could not be cleaned up.
</translation>
    </message>
    <message>
        <source>Die Datenbank wurde bereinigt, konnte aber nicht gespeichert werden.
Speichern Sie das Projekt unter einem anderen Namen, um die bereinigte Datenbank zu behalten.</source>
        <translation>The database has been cleaned up but could not be saved.
Save the project under another name to keep the cleaned-up database.</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
Die Dateigröße wurde von %1 auf %2 reduziert.</source>
        <translation>The database has been cleaned up successfully.
The file size has been reduced from %1 to %2.</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
</source>
        <translation>The database has been cleaned up successfully.
</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert nicht.</source>
        <translation>The file
%1
does not exist.</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Die letzte Bearbeitung der Mängel-Datei wurde nicht ordnungsgemäß abgeschlossen.
Der letzte Bearbeitungsstand wird geöffnet. Speichern Sie die Datei, wenn Sie diesen Stand behalten wollen.</source>
        <translation>The last editing of the defect file was not finished properly.
The last state of editing is opened. Save the file if you want to keep this state.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geöffnet werden, da sie mit einer neueren Programmversion erstellt wurde.</source>
        <translation>The file cannot be opened because it was created with a newer version of the program.</translation>
    </message>
    <message>
        <source>Der Dateiname
%1
ist zu lang: Neben der Projektdatei legt das Programm weitere Dateien an, deren Namen länger sind und in diesem Ordner nicht angelegt werden können.
Verwenden Sie einen kürzeren Dateinamen.</source>
        <translation>The file name
%1
is too long: beside the project file the program creates further files whose names are longer and cannot be created in this folder.
Use a shorter file name.</translation>
    </message>
    <message>
        <source>Die Working Copy Datei konnte nicht erstellt werden.</source>
        <translation>The working copy file could not be created.</translation>
    </message>
    <message>
        <source>Datei-Warnung</source>
        <translation>File warning</translation>
    </message>
    <message>
        <source>Sie haben keine Schreibrechte für die Datei %1.
Wenn Sie die Datei speichern wollen, können Sie dies nur unter einem anderen Namen oder in einen anderen Ordner.
Wählen Sie hierzu im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;.</source>
        <translation>You do not have write permission for the file %1.
If you want to save the file, you can only do so under another name or in another folder.
To do so, choose &apos;Save as&apos; in the &apos;File&apos; menu.</translation>
    </message>
    <message>
        <source>Tabelle PLV fehlt</source>
        <translation>Table PLV is missing</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von
User: %1
Computer: %2
seit dem %3 %4 Uhr.</source>
        <translation>The file could not be opened because it is being edited by
User: %1
Computer: %2
since %3 %4.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist.</source>
        <translation>The file could not be opened because it is being edited.</translation>
    </message>
    <message>
        <source>Datenbank in Bearbeitung</source>
        <translation>Database in use</translation>
    </message>
    <message>
        <source>Die interne Struktur der Mängel-Datenbank ist beschädigt.
Wenn Sie mit dieser Datenbank weiterarbeiten, drohen Datenverluste!
</source>
        <translation>The internal structure of the defect database is damaged.
If you go on working with this database, data may be lost!
</translation>
    </message>
    <message>
        <source>Beschädigte Datenbank-Datei</source>
        <translation>Damaged database file</translation>
    </message>
    <message>
        <source>Es existieren keine Backup-Dateien. Wenn sie über Sicherungskopien dieser Datei verfügen, stellen Sie diese wieder her.
</source>
        <translation>There are no backup files. If you have copies of this file, restore them.
</translation>
    </message>
    <message>
        <source>Die Backup-Dateien sind ebenfalls beschädigt. Wenn sie über Sicherungskopien dieser Datei verfügen, stellen Sie diese wieder her.
</source>
        <translation>The backup files are damaged too. If you have copies of this file, restore them.
</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Beschädigte Datei öffnen</source>
        <translation>Open damaged file</translation>
    </message>
    <message>
        <source>Das neueste unbeschädigte Backup stammt vom %1.
Soll dieses Backup wiederhergestellt werden (empfohlen)?</source>
        <translation>The newest undamaged backup is from %1.
Do you want to restore this backup (recommended)?</translation>
    </message>
    <message>
        <source>Backup wiederherstellen</source>
        <translation>Restore backup</translation>
    </message>
    <message>
        <source>Die Datei wurde erfolgreich wiederhergestellt und wird jetzt geöffnet.
Die beschädigte Datei wurde umbenannt in %2.</source>
        <translation>The file has been restored successfully and is now opened.
The damaged file has been renamed to %2.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht wiederhegestellt werden.
</source>
        <translation>The file could not be restored.
</translation>
    </message>
    <message>
        <source>Speicherplatz nicht ausreichend</source>
        <translation>Not enough disk space</translation>
    </message>
    <message>
        <source>Auf dem Laufwerk %1 steht nicht genügend Speicherplatz zur Verfügung, um das Projekt zu öffnen.
Geben Sie mindestens %2 MB Speicherplatz frei und versuchen Sie es erneut.</source>
        <translation>There is not enough space on drive %1 to open the project.
Free at least %2 MB and try again.</translation>
    </message>
    <message>
        <source>Speicherplatz</source>
        <translation>Disk space</translation>
    </message>
    <message>
        <source>Sie sollten auf dem Laufwerk %1 Speicherplatz freigeben, da es sonst zu Problemen beim Speichern des Projekts kommen kann.</source>
        <translation>You should free space on drive %1; otherwise problems may occur when the project is saved.</translation>
    </message>
    <message>
        <source>Kopieren der Datei
%1
 fehlgeschlagen.</source>
        <translation>Copying the file
%1
 failed.</translation>
    </message>
    <message>
        <source>Umbenennen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>Renaming the backup file
%1
 failed.</translation>
    </message>
    <message>
        <source>Löschen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>Deleting the backup file
%1
 failed.</translation>
    </message>
    <message>
        <source>Der bisherige Stand der Projektdatei wurde stattdessen in
%1
gesichert.</source>
        <translation>The previous state of the project file was kept in
%1
instead.</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht in eine Backup-Datei umbenannt werden. Das Projekt wurde nicht gespeichert.
Schließen Sie Programme, die die Datei geöffnet haben, und versuchen Sie es erneut.</source>
        <translation>The file
%1
could not be renamed to a backup file. The project was not saved.
Close any programs that have the file open and try again.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Working Copy Datei.</source>
        <translation>Error while copying the working copy file.</translation>
    </message>
    <message>
        <source>Speicher-Fehler</source>
        <translation>Save error</translation>
    </message>
    <message>
        <source>Sie können die Datei %1 nicht speichern, da sie keine Schreibrechte besitzen.
Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;,
um die Datei unter einem anderen Namen oder in einen anderen Ordner zu speichern.
</source>
        <translation>You cannot save the file %1 because you do not have write permission.
Choose &apos;Save as&apos; in the &apos;File&apos; menu
to save the file under another name or in another folder.
</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht überschrieben werden, da sie in Bearbeitung ist oder ihre letzte Bearbeitung nicht ordnungsgemäß abgeschlossen wurde.
Wählen Sie einen anderen Dateinamen.</source>
        <translation>The file
%1
cannot be overwritten because it is being edited or its last editing was not finished properly.
Choose another file name.</translation>
    </message>
    <message>
        <source>Dateiname fehlt.</source>
        <translation>File name missing.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der User Data Datei.</source>
        <translation>Error while copying the user data file.</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht wieder geöffnet werden und wurde geschlossen.</source>
        <translation>The project could not be opened again and has been closed.</translation>
    </message>
    <message>
        <source>Ihr letzter Bearbeitungsstand ist in der Datei
%1
erhalten.</source>
        <translation>Your latest changes are kept in the file
%1.</translation>
    </message>
    <message>
        <source>Auf dem Ziellaufwerk %1 steht nicht genügend Speicherplatz zur Verfügung, um das Projekt zu speichern.
Geben Sie mindestens %2 MB Speicherplatz frei und versuchen Sie es erneut.</source>
        <translation>There is not enough space on the target drive %1 to save the project.
Free at least %2 MB and try again.</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Beim Öffnen des gewählten Projekts ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while opening the selected project!</translation>
    </message>
    <message>
        <source>Die User Data Datei
%1
konnte nicht angelegt werden.</source>
        <translation>The user data file
%1
could not be created.</translation>
    </message>
    <message>
        <source>Im Temp-Ordner
%1
konnte keine Datei für das neue Projekt angelegt werden:
%2</source>
        <translation>No file for the new project could be created in the temporary folder
%1
%2</translation>
    </message>
    <message>
        <source>Der letzte, nicht gespeicherte Bearbeitungsstand der Mängel-Datei in der Datei
%1
konnte nicht unter dem neuen Namen
%2
abgelegt werden. Damit nichts verloren geht, wird das Projekt nicht geöffnet.
Schließen Sie Programme, die diese Datei geöffnet haben, prüfen Sie, ob Sie in diesem Ordner Dateien umbenennen dürfen, und versuchen Sie es erneut.</source>
        <translation>The last state of editing of the defect file, which was not saved, could not be set aside under a new name. So that nothing is lost, the project is not opened.
File:
%1
New name:
%2
Close any programs that have this file open, check that you are allowed to rename files in this folder and try again.</translation>
    </message>
    <message>
        <source>Die letzte Bearbeitung der Mängel-Datei durch den Benutzer %1 auf dem Computer %2 vom %3 %4 Uhr wurde nicht ordnungsgemäß abgeschlossen und nicht gespeichert.</source>
        <translation>The last editing of the defect file by the user %1 on the computer %2 on %3 at %4 was not finished properly and was not saved.</translation>
    </message>
    <message>
        <source>Die letzte Bearbeitung der Mängel-Datei durch den Benutzer %1 auf dem Computer %2 wurde nicht ordnungsgemäß abgeschlossen und nicht gespeichert.</source>
        <translation>The last editing of the defect file by the user %1 on the computer %2 was not finished properly and was not saved.</translation>
    </message>
    <message>
        <source>Die letzte Bearbeitung der Mängel-Datei wurde nicht ordnungsgemäß abgeschlossen und nicht gespeichert. Von wem sie stammt, ist nicht bekannt.</source>
        <translation>The last editing of the defect file was not finished properly and was not saved. It is not known who made it.</translation>
    </message>
    <message>
        <source>Dieser Bearbeitungsstand ist beschädigt. Er wurde in der Datei
%1
abgelegt. Sie können versuchen, diese Datei als Projekt zu öffnen, um noch lesbare Daten daraus zu übernehmen.
Die Projektdatei wird ohne diesen Stand geöffnet.</source>
        <translation>This state of editing is damaged. It has been kept in the following file, which you can try to open as a project to take over the data that can still be read:
%1
The project file is opened without this state.</translation>
    </message>
    <message>
        <source>Dieser Bearbeitungsstand wurde in der Datei
%1
abgelegt. Sie können diese Datei als Projekt öffnen.
Die Projektdatei wird ohne diesen Stand geöffnet.</source>
        <translation>This state of editing has been kept in the following file, which you can open as a project:
%1
The project file is opened without this state.</translation>
    </message>
</context>
<context>
    <name>PLVSettingsImageSizeDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Standardeinstellung</source>
        <translation>Default setting</translation>
    </message>
    <message>
        <source>Bildgröße Pläne</source>
        <translation>Image size of plans</translation>
    </message>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Image size of photos</translation>
    </message>
    <message>
        <source>Pläne komprimieren auf:</source>
        <translation>Compress plans to:</translation>
    </message>
    <message>
        <source>Fotos komprimieren auf:</source>
        <translation>Compress photos to:</translation>
    </message>
    <message>
        <source>Pläne</source>
        <translation>plans</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>photos</translation>
    </message>
    <message>
        <source>Hier können Sie festlegen auf welche Pixelanzahl große %1 komprimiert werden sollen.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
Die Komprimierung erfolgt nur für neu hinzugefügte %2.</source>
        <translation>Here you can set the number of pixels to which large %1 are compressed.
Higher values increase both the image quality and the file size.
Compression applies only to newly added %2.</translation>
    </message>
    <message>
        <source>Plangröße</source>
        <translation>Plan size</translation>
    </message>
    <message>
        <source>Fotogröße</source>
        <translation>Photo size</translation>
    </message>
    <message>
        <source>Es wird daher empfohlen, ein Backup der Datei mit der bisherigen Auflösung zu erstellen.&lt;/p&gt;</source>
        <translation>It is therefore recommended to make a backup of the file at the current resolution.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Backup der Datei mit bisheriger Auflösung erstellen</source>
        <translation>Make a backup of the file at the current resolution</translation>
    </message>
    <message>
        <source>Bestehende Pläne verkleinern</source>
        <translation>Reduce existing plans</translation>
    </message>
    <message>
        <source>Bestehende Fotos verkleinern</source>
        <translation>Reduce existing photos</translation>
    </message>
    <message>
        <source>Die Pläne werden bearbeitet.</source>
        <translation>The plans are being processed.</translation>
    </message>
    <message>
        <source>Die Fotos werden bearbeitet.</source>
        <translation>The photos are being processed.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die Backup-Datei %1 konnte nicht erstellt werden.</source>
        <translation>The backup file %1 could not be created.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten.
Die Größe der bestehenden Pläne konnte nicht geändert werden.</source>
        <translation>An error has occurred.
The size of the existing plans could not be changed.</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten.
Die Größe der bestehenden Fotos konnte nicht geändert werden.</source>
        <translation>An error has occurred.
The size of the existing photos could not be changed.</translation>
    </message>
    <message>
        <source>Die Größe der bestehenden Pläne wurde erfolgreich geändert.
Die Backup-Datei %1 wurde erstellt.</source>
        <translation>The size of the existing plans was changed successfully.
The backup file %1 was created.</translation>
    </message>
    <message>
        <source>Die Größe der bestehenden Fotos wurde erfolgreich geändert.
Die Backup-Datei %1 wurde erstellt.</source>
        <translation>The size of the existing photos was changed successfully.
The backup file %1 was created.</translation>
    </message>
    <message>
        <source>Die Größe der bestehenden Pläne wurde erfolgreich geändert.</source>
        <translation>The size of the existing plans was changed successfully.</translation>
    </message>
    <message>
        <source>Die Größe der bestehenden Fotos wurde erfolgreich geändert.</source>
        <translation>The size of the existing photos was changed successfully.</translation>
    </message>
    <message>
        <source>

Klicken Sie im Hauptfenster auf &apos;Datei-&gt;Datenbank bereinigen&apos;, um die Dateigröße zu reduzieren.</source>
        <translation>

Click &apos;File-&gt;Compact database&apos; in the main window to reduce the file size.</translation>
    </message>
    <message numerus="yes">
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;Sie haben die Größe für den Import von Plänen reduziert.&lt;/p&gt;%n bestehende Pläne sind größer als die aktuelle Einstellung. Sollen diese Pläne verkleinert werden?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Achtung: &lt;br&gt;Dieser Vorgang kann nicht rückgängig gemacht werden. &lt;/span&gt;</source>
        <translation>
            <numerusform>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;You have reduced the size for importing plans.&lt;/p&gt;%n existing plan is larger than the current setting. Do you want to reduce this plan?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Caution: &lt;br&gt;This cannot be undone. &lt;/span&gt;</numerusform>
            <numerusform>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;You have reduced the size for importing plans.&lt;/p&gt;%n existing plans are larger than the current setting. Do you want to reduce these plans?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Caution: &lt;br&gt;This cannot be undone. &lt;/span&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;Sie haben die Größe für den Import von Fotos reduziert.&lt;/p&gt;%n bestehende Fotos sind größer als die aktuelle Einstellung. Sollen diese Fotos verkleinert werden?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Achtung: &lt;br&gt;Dieser Vorgang kann nicht rückgängig gemacht werden. &lt;/span&gt;</source>
        <translation>
            <numerusform>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;You have reduced the size for importing photos.&lt;/p&gt;%n existing photo is larger than the current setting. Do you want to reduce this photo?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Caution: &lt;br&gt;This cannot be undone. &lt;/span&gt;</numerusform>
            <numerusform>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;You have reduced the size for importing photos.&lt;/p&gt;%n existing photos are larger than the current setting. Do you want to reduce these photos?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Caution: &lt;br&gt;This cannot be undone. &lt;/span&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Es ist sind Fehler aufgetreten.
Die Größe von %n bestehenden Pläne konnte nicht geändert werden.</source>
        <translation>
            <numerusform>An error has occurred.
The size of %n existing plan could not be changed.</numerusform>
            <numerusform>Errors have occurred.
The size of %n existing plans could not be changed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Es ist sind Fehler aufgetreten.
Die Größe von %n bestehenden Fotos konnte nicht geändert werden.</source>
        <translation>
            <numerusform>An error has occurred.
The size of %n existing photo could not be changed.</numerusform>
            <numerusform>Errors have occurred.
The size of %n existing photos could not be changed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bestehende Pläne wurden verkleinert.</source>
        <translation>
            <numerusform>%n existing plan was reduced.</numerusform>
            <numerusform>%n existing plans were reduced.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bestehende Fotos wurden verkleinert.</source>
        <translation>
            <numerusform>%n existing photo was reduced.</numerusform>
            <numerusform>%n existing photos were reduced.</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Backup-Datei %1 wurde erstellt.</source>
        <translation>The backup file %1 was created.</translation>
    </message>
    <message>
        <source>Die bestehenden Pläne wurden nicht verkleinert.</source>
        <translation>The existing plans have not been reduced.</translation>
    </message>
    <message>
        <source>Die bestehenden Fotos wurden nicht verkleinert.</source>
        <translation>The existing photos have not been reduced.</translation>
    </message>
</context>
<context>
    <name>PLVShortHelpDialog</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Anleitung für den Datenimport aus einem Velbrin</source>
        <translation>Guide to the data import from a Velbrin</translation>
    </message>
    <message>
        <source>Anleitung für den Datenimport von einem Mobilgerät</source>
        <translation>Guide to the data import from a mobile device</translation>
    </message>
    <message>
        <source>Datenimport aus dem Velbrin für PC und Mac

Beim Datenimport in den Plenvo dient das Velbrin als Datenquelle. Mängel, Mängelfotos und Firmen werden aus dem Velbrin in den Plenvo importiert. Es werden jedoch keine Daten in das Velbrin zurückexportiert.

Voraussetzungen:

 1. Erstellen Sie ein Velbrin, mit dem Sie die Mängel erfassen.
     Achten Sie darauf, dass Sie Mängelfotos einem Mangel zuordnen, da sie sonst nicht 
     in den Plenvo importiert werden.

 2. Sie können das Velbrin mit einem Mobilgerät synchronisieren, um Mängel auf der Baustelle
     einfacher erfassen zu können.

 3. Erstellen Sie dann ein Plenvo Projekt und speichern Sie es.

Datenimport aus dem Velbrin:

  1. Wählen Sie im Menü &quot;Datenimport&quot; den Menüpunkt &quot;Mängel und Firmen aus einem Velbrin
      importieren&quot;.

  2. Wählen Sie im Dateidialog die Velbrin-Datei, aus der Sie die Daten importieren wollen.
      Das Velbrin wird dauerhaft mit dem Plenvo Projekt verbunden.

  3. In der folgenden Meldung können Sie den automatischen Import einschalten. 
      In diesem Fall wird der Import bei jedem Öffnen des Projekts gestartet.

  4. Die Mängel, Mängelfotos und Firmen werden aus dem Velbrin in den Plenvo importiert.

  5. Speichern Sie das Projekt.
</source>
        <translation>Data import from Velbrin for PC and Mac

When importing data into Plenvo, Velbrin serves as the data source. Defects, defect photos and companies are imported from Velbrin into Plenvo. No data is exported back into Velbrin, however.

Prerequisites:

 1. Create a Velbrin in which you record the defects.
     Make sure that you assign defect photos to a defect, otherwise they will not 
     be imported into Plenvo.

 2. You can synchronise the Velbrin with a mobile device to record defects on the site
     more easily.

 3. Then create a Plenvo project and save it.

Data import from Velbrin:

  1. In the &quot;Data import&quot; menu, choose the item &quot;Import defects and companies from a Velbrin&quot;.

  2. In the file dialog, choose the Velbrin file from which you want to import the data.
      The Velbrin is linked to the Plenvo project permanently.

  3. In the following message you can switch on the automatic import. 
      The import then starts every time the project is opened.

  4. The defects, defect photos and companies are imported from Velbrin into Plenvo.

  5. Save the project.
</translation>
    </message>
    <message>
        <source>Datenimport von einem Mobilgerät

Sie können Mängel, Mängelfotos und Firmen mit einem Smartphone oder Tablet erfassen und in den Plenvo importieren.

Nutzen Sie diese Funktion bitte nur, wenn Sie KEIN Velbrin führen möchten.

Smartphone / Tablet

 1. Installieren Sie die kostenlose Zorvane Velbrin App aus dem Play Store (Android)
     oder dem AppStore (iOS) auf Ihrem Mobilgerät.

 2. Starten Sie die App und legen Sie ein Velbrin an.

 3. Tippen Sie auf das Seitenmenü, auf &quot;Velbrins&quot; und auf das Zahnrad neben dem neuen Velbrin.
     Wählen Sie den Import-Export-Modus (nur Android).

 4. Bauberichte
     Legen Sie für jede Baubegehung einen neuen Baubericht an, da das Berichtsdatum als Erfassungsdatum 
     der Mängel verwendet wird.

 5. Mängel erfassen
     Tippen Sie auf das Seitenmenü, auf &quot;Bauberichte&quot; und im Baubericht auf &quot;Mängel&quot;.
     Erfassen Sie Mängel und dazugehörige Daten.
     Auch Firmendaten können an dieser Stelle erfasst und zugeordnet werden.

 6. Mangel-Fotos erfassen und einem Mangel zuordnen
     Achten Sie darauf, dass Sie Mängelfotos einem Mangel zuordnen, da sie sonst nicht in den
     Plenvo importiert werden!
     Tippen Sie auf das Kamerasymbol, nehmen Sie das Foto auf und öffnen Sie dieses nach dem Speichern
     durch Antippen. Im Feld &quot;Mängelbeschreibung&quot; können Sie entweder durch Eingabe eines Textes einen
     neuen Mangel erfassen, dem das Foto dann zugeordnet wird, oder durch Antippen des Pfeils einen
     bereits vorhandenen Mangel für die Zuordnung auswählen.

 7. Daten exportieren
     Klicken Sie in der App auf das Seitenmenü und dann auf &quot;Synchronisation&quot;.
     Wählen Sie die gewünschte Synchronisationsmethode und übertragen Sie die Datei
     an den Computer.

Mängel in den Plenvo importieren

 1. Wählen Sie im Menü &quot;Datenimport&quot; den Menüpunkt &quot;Mängel und Firmen aus der Zorvane App importieren&quot;.

 2. Klicken Sie auf &quot;Datei importieren&quot;.

 3. Wählen Sie im Dateidialog die Velbrin-Datei (.vb2), die Sie mit der Velbrin App exportiert haben.

 4. Speichern Sie das Projekt.
</source>
        <translation>Data import from a mobile device

You can record defects, defect photos and companies with a smartphone or tablet and import them into Plenvo.

Please use this function only if you do NOT want to keep a Velbrin.

Smartphone / tablet

 1. Install the free Zorvane Velbrin app from the Play Store (Android)
     or the App Store (iOS) on your mobile device.

 2. Start the app and create a Velbrin.

 3. Tap the side menu, &quot;Velbrins&quot; and the cog wheel next to the new Velbrin.
     Choose the import/export mode (Android only).

 4. Site reports
     Create a new site report for every site inspection, as the report date is used as the recording date 
     of the defects.

 5. Recording defects
     Tap the side menu, &quot;Site reports&quot; and, in the site report, &quot;Defects&quot;.
     Record defects and their data.
     Company data can also be recorded and assigned here.

 6. Taking defect photos and assigning them to a defect
     Make sure that you assign defect photos to a defect, otherwise they will not be
     imported into Plenvo!
     Tap the camera symbol, take the photo and, after saving it, open it
     by tapping it. In the field &quot;Defect description&quot; you can either record a new defect by entering a text,
     to which the photo is then assigned, or tap the arrow to choose an
     existing defect for the assignment.

 7. Exporting data
     In the app, tap the side menu and then &quot;Synchronisation&quot;.
     Choose the synchronisation method you want and transfer the file
     to the computer.

Importing defects into Plenvo

 1. In the &quot;Data import&quot; menu, choose the item &quot;Import defects and companies from the Zorvane app&quot;.

 2. Click &quot;Import file&quot;.

 3. In the file dialog, choose the Velbrin file (.vb2) that you exported with the Velbrin app.

 4. Save the project.
</translation>
    </message>
</context>
<context>
    <name>PLVSpellCheckerCompleterTextEdit</name>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Spell check</translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung ist beendet.</source>
        <translation>The spell check is complete.</translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung konnte keinen Fehler finden.</source>
        <translation>The spell check found no errors.</translation>
    </message>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Add to dictionary</translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation>Check spelling</translation>
    </message>
</context>
<context>
    <name>PLVSpellCheckerDialog</name>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Spell check</translation>
    </message>
    <message>
        <source>Nicht im Wörterbuch:  </source>
        <translation>Not in dictionary:  </translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ersetzen durch:</source>
        <translation>Replace with:</translation>
    </message>
    <message>
        <source>Vorschläge:</source>
        <translation>Suggestions:</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Alle ignorieren</source>
        <translation>Ignore all</translation>
    </message>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Add to dictionary</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Alle ändern</source>
        <translation>Change all</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Es wurde kein Ersatz eingegeben.
Soll das Wort &quot;%1&quot; gelöscht werden?</source>
        <translation>No replacement has been entered.
Do you want to delete the word &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>PLVSqlTableModel</name>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>PLV</source>
        <translation>PLV</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Pläne</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Mail-Addresslisten</source>
        <translation>Mail address lists</translation>
    </message>
    <message>
        <source>Firmen</source>
        <translation>Companies</translation>
    </message>
    <message>
        <source>Mail-Addressen</source>
        <translation>Mail addresses</translation>
    </message>
    <message>
        <source> - mit Minderung</source>
        <translation> - with reduction</translation>
    </message>
    <message>
        <source>Standardstatus</source>
        <translation>Standard status</translation>
    </message>
    <message>
        <source>Benutzerstatus</source>
        <translation>User status</translation>
    </message>
</context>
<context>
    <name>PLVStandardMarkerDialog</name>
    <message>
        <source>Für die grauen Bereiche der Marker können Sie keine Farbe einstellen.
Diese Bereiche werden im Plan in der Statusfarbe des Mangels angezeigt.
Die Statusfarben können Sie im Statusdialog (Einstellungen-&gt;Status) einstellen.
Der Marker des aktuell ausgewählten Mangels wird im Plan durch rote Linien/Ränder gekennzeichnet.
</source>
        <translation>You cannot set a colour for the grey areas of the markers.
These areas are shown on the plan in the status colour of the defect.
You can set the status colours in the status dialog (Settings-&gt;Status).
The marker of the currently selected defect is marked on the plan by red lines/borders.
</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Factory settings</translation>
    </message>
    <message>
        <source>Markerfarbe wählen</source>
        <translation>Choose marker colour</translation>
    </message>
</context>
<context>
    <name>PLVStandardMarkerDialogClass</name>
    <message>
        <source>Standardmarker bearbeiten</source>
        <translation>Edit standard marker</translation>
    </message>
    <message>
        <source>Standardmarker</source>
        <translation>Standard marker</translation>
    </message>
    <message>
        <source>Markerfarbe</source>
        <translation>Marker colour</translation>
    </message>
</context>
<context>
    <name>PLVStatusDialog</name>
    <message>
        <source>Statusfarbe wählen</source>
        <translation>Choose status colour</translation>
    </message>
    <message>
        <source>Benutzerstatus löschen</source>
        <translation>Delete user statuses</translation>
    </message>
    <message>
        <source>Wenn Sie einen Status löschen, der bereits Mängeln zugeordnet ist, verlieren diese Mängel ihren Status!
Wollen Sie wirklich alle Benutzerstatus löschen?</source>
        <translation>If you delete a status that is already assigned to defects, these defects lose their status!
Do you really want to delete all user statuses?</translation>
    </message>
    <message>
        <source>Standard Status wiederherstellen</source>
        <translation>Restore standard statuses</translation>
    </message>
    <message>
        <source>Die Standard Status werden auf die Werkseinstellungen zurückgesetzt.</source>
        <translation>The standard statuses will be reset to the factory settings.</translation>
    </message>
</context>
<context>
    <name>PLVStatusDialogClass</name>
    <message>
        <source>Statusverwaltung</source>
        <translation>Status management</translation>
    </message>
    <message>
        <source>Werkseinstellung</source>
        <translation>Factory settings</translation>
    </message>
    <message>
        <source>Alle User-Status entfernen</source>
        <translation>Remove all user statuses</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>PLVTableView</name>
    <message>
        <source>Doppelklick für neue Zeile</source>
        <translation>Double-click for a new row</translation>
    </message>
    <message>
        <source>Status löschen</source>
        <translation>Delete status</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Remove entry</translation>
    </message>
    <message>
        <source>Wenn Sie einen Status löschen, der bereits Mängeln zugeordnet ist, verlieren diese Mängel ihren Status!
Soll der gewählte Status tatsächlich gelöscht werden?</source>
        <translation>If you delete a status that is already assigned to defects, those defects lose their status!
Do you really want to delete the selected status?</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>Do you really want to remove the selected entry?</translation>
    </message>
</context>
<context>
    <name>PLVTextEditor</name>
    <message>
        <source>Text eingeben</source>
        <translation>Enter text</translation>
    </message>
    <message>
        <source>Text bearbeiten</source>
        <translation>Edit text</translation>
    </message>
    <message>
        <source>Symbol erstellen</source>
        <translation>Create symbol</translation>
    </message>
    <message>
        <source>Standardeinstellungen Plantexte</source>
        <translation>Default settings for plan texts</translation>
    </message>
    <message>
        <source>Legen Sie die Standardeinstellungen für die automatisch im Plan erzeugten Mängeltexte fest. Sie können einzelne Texte im Plan ändern, indem Sie im Planeditor einen Doppelklick auf den Text ausführen. Den Planeditor öffnen Sie, indem Sie den Mangel in der Tabelle auswählen und einen Doppelklick auf den Plan ausführen.
</source>
        <translation>Set the defaults for the defect texts that are created automatically on the plan. You can change individual texts on the plan by double-clicking the text in the plan editor. To open the plan editor, select the defect in the table and double-click the plan.
</translation>
    </message>
    <message>
        <source>0001: Mangelbeschreibung</source>
        <translation>0001: Defect description</translation>
    </message>
    <message>
        <source>Textfarbe wählen</source>
        <translation>Choose text colour</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Sie haben den kompletten Text gelöscht.
Das Textelement im Plan wird dann ebenfalls gelöscht.
Wenn Sie den Planeditor verlassen und für diesen Mangel erneut aufrufen, wird automatisch ein neues Textelement mit der Mangelbeschreibung erzeugt.

Wollen Sie das Textelement im Plan wirklich löschen?</source>
        <translation>You have deleted the whole text.
The text element on the plan will then be deleted as well.
When you leave the plan editor and open it again for this defect, a new text element with the defect description is created automatically.

Do you really want to delete the text element on the plan?</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation>Do you really want to discard the changes?</translation>
    </message>
</context>
<context>
    <name>PLVTextInputDialogClass</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PLVTransactionBracket</name>
    <message>
        <source>Die Datenbank hat den Vorgang nach einem Schreibfehler abgebrochen.</source>
        <translation>The database cancelled the operation after a write error.</translation>
    </message>
</context>
<context>
    <name>PLVUpdateCheckCommand</name>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;vercheck.exe&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>The check for updates cannot be carried out,
as the file &apos;vercheck.exe&apos; does not exist in the folder
%1.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;vercheck&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>The check for updates cannot be carried out,
as the file &apos;vercheck&apos; does not exist in the folder
%1.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;config.txt&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>The check for updates cannot be carried out,
as the file &apos;config.txt&apos; does not exist in the folder
%1.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;versions.txt&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>The check for updates cannot be carried out,
as the file &apos;versions.txt&apos; does not exist in the folder
%1.</translation>
    </message>
    <message>
        <source>Update Test</source>
        <translation>Update test</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates ist eine Internetverbindung erforderlich.
Bitte stellen Sie die Verbindung her und versuchen Sie es anschließend erneut.</source>
        <translation>The check for updates requires an internet connection.
Please connect and then try again.</translation>
    </message>
    <message>
        <source>Der Updateserver ist nicht erreichbar.
Bitte versuchen sie es später erneut.</source>
        <translation>The update server cannot be reached.
Please try again later.</translation>
    </message>
</context>
<context>
    <name>PLVVelbrinDataImport</name>
    <message>
        <source>Die Firma

Gewerk: %1
Vorname: %2
Nachname: %3
Firma: %4
Straße: %5
PLZ: %6
Stadt: %7
Telefon: %8
Fax: %9
Mobil: %10
E-Mail: %11

wurde im Plenvo gelöscht.
Soll diese Firma erneut importiert werden?
</source>
        <translation>The company

Trade: %1
First name: %2
Last name: %3
Company: %4
Street: %5
Postcode: %6
Town: %7
Telephone: %8
Fax: %9
Mobile: %10
E-mail: %11

was deleted in Plenvo.
Do you want to import this company again?
</translation>
    </message>
    <message>
        <source>Alle weiteren gelöschten Firmen genauso behandeln</source>
        <translation>Treat all further deleted companies the same way</translation>
    </message>
    <message>
        <source>Firma erneut importieren</source>
        <translation>Import company again</translation>
    </message>
    <message>
        <source>Die Firma

Gewerk: %1
Vorname: %2
Nachname: %3
Firma: %4
Straße: %5
PLZ: %6
Stadt: %7
Telefon: %8
Fax: %9
Mobil: %10
E-Mail: %11

wurde im Velbrin gelöscht.
Soll diese Firma auch im Plenvo gelöscht werden?
</source>
        <translation>The company

Trade: %1
First name: %2
Last name: %3
Company: %4
Street: %5
Postcode: %6
Town: %7
Telephone: %8
Fax: %9
Mobile: %10
E-mail: %11

was deleted in the Velbrin.
Do you want to delete this company in Plenvo as well?
</translation>
    </message>
    <message>
        <source>Firma im Plenvo löschen</source>
        <translation>Delete company in Plenvo</translation>
    </message>
    <message>
        <source>Firmendaten werden importiert ...</source>
        <translation>Importing company data ...</translation>
    </message>
    <message>
        <source>Mängel werden importiert ...</source>
        <translation>Importing defects ...</translation>
    </message>
    <message>
        <source>Datenbank wird aktualisiert ...</source>
        <translation>Updating the database ...</translation>
    </message>
    <message>
        <source>Datenimport aus dem Velbrin</source>
        <translation>Data import from the Velbrin</translation>
    </message>
    <message>
        <source>Ein Datensatz konnte nicht in das Projekt geschrieben werden.</source>
        <translation>A record could not be written to the project.</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Zum Projekt gehöriges Velbrin auswählen</source>
        <translation>Select the Velbrin belonging to the project</translation>
    </message>
    <message>
        <source>Velbrins (*.vb2)</source>
        <translation>Velbrin files (*.vb2)</translation>
    </message>
    <message>
        <source>Die Velbrin-Datei ist im Velbrin-Programm zur Bearbeitung geöffnet.
Speichern Sie Ihre Änderungen im Velbrin-Programm, bevor Sie fortfahren.
Während des Import-Vorgangs ist kein Speichern des Velbrins möglich!</source>
        <translation>The Velbrin file is open for editing in the Velbrin program.
Save your changes in the Velbrin program before you continue.
The Velbrin cannot be saved while the import is running!</translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Import abbrechen</source>
        <translation>Cancel import</translation>
    </message>
    <message>
        <source>Die Velbrin-Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von
User: %1
Computer: %2.</source>
        <translation>The Velbrin file could not be opened because it is being edited by
User: %1
Computer: %2.</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Zu der Velbrindatei existiert die Vorgängerdatei
%1
.Sollen die Daten dieser Vorgängerdatei ebenfalls importiert werden?
</source>
        <translation>The Velbrin file has the predecessor file
%1
Do you want to import the data of this predecessor file as well?
</translation>
    </message>
    <message>
        <source>Daten aus Vorgängerdatei importieren</source>
        <translation>Import data from the predecessor file</translation>
    </message>
    <message>
        <source>Die Vorgängerdatenbank konnte nicht geöffnet werden.
Es werden nur die Daten der Folgesatei importiert.

</source>
        <translation>The predecessor database could not be opened.
Only the data of the successor file will be imported.

</translation>
    </message>
    <message>
        <source>Velbrin Folgedatei gefunden</source>
        <translation>Velbrin successor file found</translation>
    </message>
    <message>
        <source>Für das mit dem Plenvo Projekt verknüpfte Velbrin wurde seit dem letzten Import eine Folgedatei angelegt.
Das Plenvo Projekt wird jetzt mit dieser Folgedatei verknüpft.
Im Anschluss werden die Daten der Folgedatei importiert.
Ein Import von Daten aus der Ursprungsdatei des Velbrins ist dann nicht mehr möglich.</source>
        <translation>Since the last import, a successor file has been created for the Velbrin linked to the Plenvo project.
The Plenvo project is now linked to this successor file.
The data of the successor file will then be imported.
Data can then no longer be imported from the original Velbrin file.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ohne Titel</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>&apos;Ohne Datum&apos;</source>
        <translation>&apos;No date&apos;</translation>
    </message>
    <message>
        <source>Das Foto &quot;%1&quot; vom %2 wurde im Velbrin aus dem Mangel entfernt.
Soll dieses Foto im Plenvo ebenfalls entfernt werden?
</source>
        <translation>The photo &quot;%1&quot; of %2 was removed from the defect in the Velbrin.
Do you want to remove this photo in Plenvo as well?
</translation>
    </message>
    <message>
        <source>Alle weiteren im Velbrin gelöschten Fotos genauso behandeln</source>
        <translation>Treat all further photos deleted in the Velbrin the same way</translation>
    </message>
    <message>
        <source>Foto im Plenvo entfernen</source>
        <translation>Remove photo in Plenvo</translation>
    </message>
    <message>
        <source>Das Foto &quot;%1&quot; vom %2 wurde im Plenvo gelöscht.
Soll dieses Foto erneut importiert werden?
</source>
        <translation>The photo &quot;%1&quot; of %2 was deleted in Plenvo.
Do you want to import this photo again?
</translation>
    </message>
    <message>
        <source>Alle weiteren gelöschten Fotos genauso behandeln</source>
        <translation>Treat all further deleted photos the same way</translation>
    </message>
    <message>
        <source>Foto erneut importieren</source>
        <translation>Import photo again</translation>
    </message>
    <message>
        <source>Mangel %1 von %2</source>
        <translation>Defect %1 of %2</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Das Projekt wurde noch nicht gespeichert.
Sie müssen das Projekt vor dem Import speichern.</source>
        <translation>The project has not been saved yet.
You must save the project before the import.</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Plenvo Projekt (*.plp)</source>
        <translation>Plenvo project (*.plp)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Beim Speichern des Projekts ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while saving the project!</translation>
    </message>
    <message>
        <source>Das Projekt wurde geändert.
Vor dem Datenimport werden die Änderungen gespeichert.
</source>
        <translation>The project has been changed.
The changes will be saved before the data import.
</translation>
    </message>
    <message>
        <source>Speichern und Starten des Imports</source>
        <translation>Save and start the import</translation>
    </message>
    <message>
        <source>Beim Speichern des Projekts ist ein Fehler aufgetreten!
Der Import konnte nicht durchgeführt werden.
</source>
        <translation>An error occurred while saving the project!
The import could not be carried out.
</translation>
    </message>
    <message>
        <source>Das Projekt ist bereits mit dem Velbrin
%1
verknüpft.
Statt eines erneuten ersten Imports werden die Daten aus diesem Velbrin aktualisiert.</source>
        <translation>The project is already linked to the Velbrin
%1
Instead of a second initial import, the data from this Velbrin will be updated.</translation>
    </message>
    <message>
        <source>
Es werden alle Mängel und Firmen aus dem Velbrin %1 importiert.

Wenn Sie einen automatischen Import aus dem Velbrin bei jedem Öffnen des Projekts wünschen,
setzen Sie unten das entsprechende Häkchen.

</source>
        <translation>
All defects and companies from the Velbrin %1 will be imported.

If you want an automatic import from the Velbrin every time the project is opened,
tick the box below.

</translation>
    </message>
    <message>
        <source>Es wurden %1 %2 und %3 %4 mit %5 %6 importiert.</source>
        <translation>%1 %2 and %3 %4 with %5 %6 were imported.</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>company</translation>
    </message>
    <message>
        <source>Firmen</source>
        <translation>companies</translation>
    </message>
    <message>
        <source>Mangel</source>
        <translation>defect</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>defects</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>photo</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>photos</translation>
    </message>
    <message>
        <source>

Klicken Sie auf &apos;OK&apos;, um die importierten Daten zu speichern und im Anschluss die Folgedatei des Velbrins zu importieren.</source>
        <translation>

Click &apos;OK&apos; to save the imported data and then import the successor file of the Velbrin.</translation>
    </message>
    <message>
        <source>Jetzt speichern</source>
        <translation>Save now</translation>
    </message>
    <message>
        <source>Später speichern</source>
        <translation>Save later</translation>
    </message>
    <message>
        <source>Der Bericht %1 wurde im Velbrin gelöscht.
Sollen die Mängel dieses Berichts im Plenvo gelöscht werden?
</source>
        <translation>The report %1 was deleted in the Velbrin.
Should the defects of this report be deleted in Plenvo?
</translation>
    </message>
    <message>
        <source>Alle weiteren im Velbrin gelöschten Berichte genauso behandeln</source>
        <translation>Treat all further reports deleted in the Velbrin the same way</translation>
    </message>
    <message>
        <source>Mängel im Plenvo löschen</source>
        <translation>Delete defects in Plenvo</translation>
    </message>
    <message>
        <source>Der Mangel %1 wurde im Velbrin gelöscht.
Soll dieser Mangel im Plenvo ebenfalls gelöscht werden?
</source>
        <translation>The defect %1 was deleted in the Velbrin.
Should this defect be deleted in Plenvo as well?
</translation>
    </message>
    <message>
        <source>Alle weiteren im Velbrin gelöschten Mängel genauso behandeln</source>
        <translation>Treat all further defects deleted in the Velbrin the same way</translation>
    </message>
    <message>
        <source>Mangel im Plenvo löschen</source>
        <translation>Delete defect in Plenvo</translation>
    </message>
    <message>
        <source>Der Mangel %1 wurde im Plenvo gelöscht.
Soll dieser Mangel erneut importiert werden?
</source>
        <translation>The defect %1 was deleted in Plenvo.
Should this defect be imported again?
</translation>
    </message>
    <message>
        <source>Alle weiteren gelöschten Mängel genauso behandeln</source>
        <translation>Treat all further deleted defects the same way</translation>
    </message>
    <message>
        <source>Mangel erneut importieren</source>
        <translation>Import defect again</translation>
    </message>
    <message>
        <source>
Mängel und Firmen aus dem Velbrin werden aktualisiert:

- neue Mängel / Firmen werden in den Plenvo übernommen
- Änderungen an Mängeln / Firmen werden in den Plenvo übernommen, 
  wenn der betroffene Datensatz im Plenvo nicht geändert wurde
- im Velbrin gelöschte Mängel / Firmen können im Plenvo gelöscht werden
- im Plenvo gelöschte Mängel / Firmen können erneut importiert werden
</source>
        <translation>
Defects and companies from the Velbrin will be updated:

- new defects / companies are taken over into Plenvo
- changes to defects / companies are taken over into Plenvo 
  if the record concerned has not been changed in Plenvo
- defects / companies deleted in the Velbrin can be deleted in Plenvo
- defects / companies deleted in Plenvo can be imported again
</translation>
    </message>
    <message>
        <source>Nur neue Mängel und Firmen importieren</source>
        <translation>Import only new defects and companies</translation>
    </message>
    <message>
        <source>Beim Schreiben in das Projekt ist ein Fehler aufgetreten:
%1

Die Daten aus dem Velbrin wurden nicht in das Projekt übernommen; das Projekt ist so geblieben, wie es vor dem Import war.</source>
        <translation>An error occurred while writing to the project:
%1

The data from the Velbrin were not taken over into the project; the project has stayed as it was before the import.</translation>
    </message>
    <message>
        <source>Beim Schreiben in das Projekt ist ein Fehler aufgetreten:
%1

Die Daten aus dem Velbrin konnten nicht vollständig zurückgenommen werden; ein Teil davon kann im Projekt geblieben sein. Schließen Sie das Projekt ohne zu speichern, um zum zuletzt gespeicherten Stand zurückzukehren.</source>
        <translation>An error occurred while writing to the project:
%1

The data from the Velbrin could not be fully withdrawn; part of them may have stayed in the project. Close the project without saving to return to the last saved state.</translation>
    </message>
    <message>
        <source>Die Daten wurden aktualisiert.</source>
        <translation>The data have been updated.</translation>
    </message>
    <message>
        <source>

Folgende Mängel wurden nicht aktualisiert, da sie bereits im Plenvo geändert wurden:

</source>
        <translation>

The following defects were not updated because they had already been changed in Plenvo:

</translation>
    </message>
    <message>
        <source>Mangel </source>
        <translation>Defect </translation>
    </message>
    <message>
        <source>
Folgende Firmen wurden nicht aktualisiert, da sie bereits im Plenvo geändert wurden:

</source>
        <translation>
The following companies were not updated because they had already been changed in Plenvo:

</translation>
    </message>
    <message>
        <source>
1 Foto wurde nicht aktualisiert, da es bereits im Plenvo geändert wurde.
</source>
        <translation>
1 photo was not updated because it had already been changed in Plenvo.
</translation>
    </message>
    <message>
        <source>
%1 Fotos wurden nicht aktualisiert, da sie bereits im Plenvo geändert wurden.
</source>
        <translation>
%1 photos were not updated because they had already been changed in Plenvo.
</translation>
    </message>
    <message>
        <source>Zu diesem Projekt ist kein zugehöriges Velbrin gespeichert.
Bitte wählen Sie im folgenden Dateidialog das Velbrin aus.
</source>
        <translation>No Velbrin is stored for this project.
Please choose the Velbrin in the following file dialog.
</translation>
    </message>
    <message>
        <source>Die Velbrin-Datei %1 existiert nicht.
Bitte wählen Sie im folgenden Dateidialog das Velbrin aus.
</source>
        <translation>The Velbrin file %1 does not exist.
Please choose the Velbrin in the following file dialog.
</translation>
    </message>
    <message>
        <source>Ein Datensatz konnte nicht gelesen werden.</source>
        <translation>A record could not be read.</translation>
    </message>
    <message>
        <source>Mangel %1: Foto &quot;%2&quot;</source>
        <translation>Defect %1: photo &quot;%2&quot;</translation>
    </message>
    <message>
        <source>

Folgende Fotos wurden nicht übernommen, da ihr Bild im Velbrin leer ist oder sich nicht lesen lässt:

</source>
        <translation>

The following photos were not taken over because their picture in the Velbrin is empty or cannot be read:

</translation>
    </message>
    <message>
        <source>Die Velbrin-Datei
%1
konnte nicht gelesen werden:
%2

Es wurde nichts importiert.</source>
        <translation>The Velbrin file
%1
could not be read:
%2

Nothing was imported.</translation>
    </message>
    <message>
        <source>Fehlende Spalten in der Tabelle %1: %2.</source>
        <translation>Missing columns in the table %1: %2.</translation>
    </message>
    <message>
        <source>Fehlende Tabellen: %1.</source>
        <translation>Missing tables: %1.</translation>
    </message>
</context>
<context>
    <name>PLVWriteUnit</name>
    <message>
        <source>Die Änderung konnte nicht in das Projekt geschrieben werden.</source>
        <translation>The change could not be written to the project.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden.
(Evtl. fehlende Schreibrechte)
Hinzufügen des Wortes nicht möglich!</source>
        <translation>The user dictionary in %1 could not be opened.
(Write permission may be missing.)
The word cannot be added!</translation>
    </message>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden</source>
        <translation>The user dictionary in %1 could not be opened</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Erstellt eine neue Datei.</source>
        <translation>Creates a new file.</translation>
    </message>
    <message>
        <source>Öffnet eine vorhandene Datei.</source>
        <translation>Opens an existing file.</translation>
    </message>
    <message>
        <source>Öffnet eine schon einmal geöffnete Datei.</source>
        <translation>Opens a file that has been opened before.</translation>
    </message>
    <message>
        <source>Speichert die aktuelle Datei.</source>
        <translation>Saves the current file.</translation>
    </message>
    <message>
        <source>Speichert die aktuelle Datei unter einem neuen Namen.</source>
        <translation>Saves the current file under a new name.</translation>
    </message>
    <message>
        <source>Bereinigt die Datenbank um Speicherplatz zu sparen.
Bitte verwenden Sie diese Funktion nach dem Löschen von Fotos.</source>
        <translation>Cleans up the database to save disk space.
Please use this function after deleting photos.</translation>
    </message>
    <message>
        <source>Importiert Mängel mit allen dazugehörigen Daten aus einem Zorvane Velbrin.</source>
        <translation>Imports defects with all their data from a Zorvane Velbrin.</translation>
    </message>
    <message>
        <source>Aktualisiert die aus einem Zorvane Velbrin importierten Mängel und Firmen
und übernimmt neu hinzugekommene Einträge.</source>
        <translation>Updates the defects and companies imported from a Zorvane Velbrin
and takes over entries that have been added since.</translation>
    </message>
    <message>
        <source>Schaltet den automatischen Import neuer Mängel und Firmen beim Öffnen des Projekts ein oder aus.</source>
        <translation>Turns the automatic import of new defects and companies on opening the project on or off.</translation>
    </message>
    <message>
        <source>Schaltet den automatischen Import und die Aktualisierung vorhandener Mängel und Firmen
beim Öffnen des Projekts ein oder aus.</source>
        <translation>Turns the automatic import and update of existing defects and companies
on opening the project on or off.</translation>
    </message>
    <message>
        <source>Importiert Mängel und Firmen aus der Zorvane App.</source>
        <translation>Imports defects and companies from the Zorvane app.</translation>
    </message>
    <message>
        <source>Erklärt, wie Mängel und Firmen aus einem Zorvane Velbrin übernommen werden.</source>
        <translation>Explains how defects and companies are taken over from a Zorvane Velbrin.</translation>
    </message>
    <message>
        <source>Erklärt, wie Mängel und Firmen von einem Mobilgerät übernommen werden.</source>
        <translation>Explains how defects and companies are taken over from a mobile device.</translation>
    </message>
    <message>
        <source>Importiert Firmen aus einer anderen Plenvo-Datei.</source>
        <translation>Imports companies from another Plenvo file.</translation>
    </message>
    <message>
        <source>Importiert Firmen aus einem Zorvane Velbrin.</source>
        <translation>Imports companies from a Zorvane Velbrin.</translation>
    </message>
    <message>
        <source>Importiert Firmen aus einer externen Adress-Datei.</source>
        <translation>Imports companies from an external address file.</translation>
    </message>
    <message>
        <source>Druckt die Mängelliste in kompakter Form.</source>
        <translation>Prints the defect list in compact form.</translation>
    </message>
    <message>
        <source>Druckt die Mängelliste in detaillierter Form.</source>
        <translation>Prints the defect list in detailed form.</translation>
    </message>
    <message>
        <source>Zeigt die Druckvorschau der Mängelliste an.</source>
        <translation>Shows the print preview of the defect list.</translation>
    </message>
    <message>
        <source>Fügt einen neuen Mangel in die Mängelliste ein und startet den Editor zum Bearbeiten.</source>
        <translation>Adds a new defect to the defect list and opens the editor to edit it.</translation>
    </message>
    <message>
        <source>Öffnet die Planverwaltung, mit der Pläne hinzugefügt,
entfernt oder ausgetauscht werden können.</source>
        <translation>Opens the plan management, in which plans can be added,
removed or replaced.</translation>
    </message>
    <message>
        <source>Öffnet die Statusverwaltung, in der Status geändert und hinzugefügt werden können.</source>
        <translation>Opens the status management, in which statuses can be changed and added.</translation>
    </message>
    <message>
        <source>Bearbeitet die Projektdaten wie Projektname, Projektnummer, Kopf- und Fußzeile.</source>
        <translation>Edits the project data such as project name, project number, header and footer.</translation>
    </message>
    <message>
        <source>Bearbeitet die Firmenliste mit allen Gewerken und Baufirmen des Projekts.</source>
        <translation>Edits the company list with all trades and construction companies of the project.</translation>
    </message>
    <message>
        <source>Fügt Logos für den Ausdruck hinzu oder bearbeitet sie.</source>
        <translation>Adds logos for the printout or edits them.</translation>
    </message>
    <message>
        <source>Legt Form und Farbe der Marker fest, die neu in einen Plan gesetzt werden.</source>
        <translation>Sets the shape and colour of the markers newly placed on a plan.</translation>
    </message>
    <message>
        <source>Legt Schrift, Größe und Farbe der Mängeltexte im Plan fest.</source>
        <translation>Sets the font, size and colour of the defect texts on the plan.</translation>
    </message>
    <message>
        <source>Legt fest, wie Firmendaten in Listen und im Ausdruck angezeigt werden.</source>
        <translation>Sets how company data are shown in lists and in the printout.</translation>
    </message>
    <message>
        <source>Wählt die Sprache der Benutzeroberfläche.
Die Änderung wird nach einem Neustart wirksam.</source>
        <translation>Chooses the language of the user interface.
The change takes effect after a restart.</translation>
    </message>
    <message>
        <source>Bearbeitet die gespeicherten Textvorschläge der Eingabefelder.</source>
        <translation>Edits the stored text suggestions of the input fields.</translation>
    </message>
    <message>
        <source>Legt die Größe fest, in der Pläne im Projekt gespeichert werden.</source>
        <translation>Sets the size in which plans are stored in the project.</translation>
    </message>
    <message>
        <source>Legt die Größe fest, in der Fotos im Projekt gespeichert werden.</source>
        <translation>Sets the size in which photos are stored in the project.</translation>
    </message>
    <message>
        <source>Schaltet die Rechtschreibprüfung ein oder aus.</source>
        <translation>Turns the spell check on or off.</translation>
    </message>
    <message>
        <source>Schaltet die Hilfetexte ein.</source>
        <translation>Turns the help texts on.</translation>
    </message>
    <message>
        <source>Schaltet die Hilfetexte aus.</source>
        <translation>Turns the help texts off.</translation>
    </message>
    <message>
        <source>Zeigt Informationen über Plenvo an.</source>
        <translation>Shows information about Plenvo.</translation>
    </message>
    <message>
        <source>Öffnet die Hilfe zu Plenvo.</source>
        <translation>Opens the Plenvo help.</translation>
    </message>
    <message>
        <source>Prüft, ob Updates für Plenvo verfügbar sind.</source>
        <translation>Checks whether updates are available for Plenvo.</translation>
    </message>
    <message>
        <source>Zeigt alle Mängel des Projekts an.
Mit einem Doppelklick auf einen Mangel können Sie diesen bearbeiten.</source>
        <translation>Shows all defects of the project.
Double-click a defect to edit it.</translation>
    </message>
    <message>
        <source>Zeigt den Plan des ausgewählten Mangels mit den Markern an.</source>
        <translation>Shows the plan of the selected defect with its markers.</translation>
    </message>
    <message>
        <source>Blendet weitere Spalten der Mängelliste ein oder aus.</source>
        <translation>Shows or hides further columns of the defect list.</translation>
    </message>
    <message>
        <source>Passt den Plan an die Fenstergröße an.</source>
        <translation>Fits the plan to the window size.</translation>
    </message>
    <message>
        <source>Bewegen Sie das Mausrad, um den Plan zu zoomen.</source>
        <translation>Turn the mouse wheel to zoom the plan.</translation>
    </message>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Add entry</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Remove entry</translation>
    </message>
    <message>
        <source>Eintrag kopieren</source>
        <translation>Copy entry</translation>
    </message>
    <message>
        <source>Beschreibung des Mangels.</source>
        <translation>Description of the defect.</translation>
    </message>
    <message>
        <source>Firma, die für den Mangel verantwortlich ist.</source>
        <translation>Company responsible for the defect.</translation>
    </message>
    <message>
        <source>Rechtliche Einordnung des Mangels. Unterschiedliche Rechtsfolgen je nach Typ.</source>
        <translation>Legal classification of the defect. The legal consequences differ by type.</translation>
    </message>
    <message>
        <source>Geben Sie hier bitte die Initialen der Person ein, die den Mangel erstmals erfasst hat (2 Buchstaben).</source>
        <translation>Please enter the initials of the person who first recorded the defect (2 letters).</translation>
    </message>
    <message>
        <source>Datum, an dem der Mangel erstmals erfasst wurde.</source>
        <translation>Date on which the defect was first recorded.</translation>
    </message>
    <message>
        <source>Jeder Mangel erhält bei Erstellung
eine unveränderliche Nummer.</source>
        <translation>Every defect is given a fixed number
when it is created.</translation>
    </message>
    <message>
        <source>Eindeutige Bezeichnung des Raumes oder Ortes,
wo der Mangel lokalisiert ist.</source>
        <translation>Unique name of the room or place
where the defect is located.</translation>
    </message>
    <message>
        <source>Raumbuch-Nummer, falls ein Raumbuch zum Projekt vorhanden ist.</source>
        <translation>Room schedule number, if the project has a room schedule.</translation>
    </message>
    <message>
        <source>Auswahl des Planes, in dem der Mangel lokalisiert werden soll.</source>
        <translation>Choice of the plan on which the defect is to be located.</translation>
    </message>
    <message>
        <source>Öffnet die Planverwaltung mit der Pläne hinzugefügt,
entfernt oder ausgetauscht werden können.</source>
        <translation>Opens the plan management, in which plans can be added,
removed or replaced.</translation>
    </message>
    <message>
        <source>Öffnet den zugeordneten Plan und ermöglicht das Lokalisieren
des Mangels mittels Marker, sowie optische Anpassungen desselben.</source>
        <translation>Opens the assigned plan to locate the defect
with a marker and to adjust the marker&apos;s look.</translation>
    </message>
    <message>
        <source>Zeigt die Anzahl der dem Mangel zugeordneten Fotos an.</source>
        <translation>Shows the number of photos assigned to the defect.</translation>
    </message>
    <message>
        <source>Öffnet einen Auswahldialog, mit dem Fotos zum Mangel hinzugefügt und bearbeitet werden können.</source>
        <translation>Opens a dialog in which photos can be added to the defect and edited.</translation>
    </message>
    <message>
        <source>Klare und verständliche Anweisung, wie der Mangel zu beheben ist.</source>
        <translation>Clear and understandable instruction on how to rectify the defect.</translation>
    </message>
    <message>
        <source>Wichtigkeit oder Dringlichkeit der Mängelbeseitigung.
Es können eigene Begriffe ergänzt werden.</source>
        <translation>Importance or urgency of the rectification.
You can add your own terms.</translation>
    </message>
    <message>
        <source>Aktueller Zustand der Mängelbeseitigung.
Dieser wird über die Farbe des Markers angezeigt.
Individuelle Status können über Neu... angelegt werden.</source>
        <translation>Current state of the rectification.
It is shown by the colour of the marker.
Your own statuses can be created with New...</translation>
    </message>
    <message>
        <source>Minderungen, wenn Mängel nicht oder nicht
vollständig beseitigt werden können oder müssen.</source>
        <translation>Reductions when defects cannot or need not
be rectified, or not completely.</translation>
    </message>
    <message>
        <source>Frist zur Beseitigung des Mangels.</source>
        <translation>Deadline for rectifying the defect.</translation>
    </message>
    <message>
        <source>1. Nachfrist, falls die erste Frist erfolglos verstrichen ist.</source>
        <translation>1st extended deadline, if the first deadline has passed without success.</translation>
    </message>
    <message>
        <source>2. Nachfrist, falls die erste Nachfrist erfolglos verstrichen ist.</source>
        <translation>2nd extended deadline, if the first extended deadline has passed without success.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Daten zum Plan eingeben.</source>
        <translation>Enter the plan&apos;s data.</translation>
    </message>
    <message>
        <source>Gewerk / Baufirma anlegen.</source>
        <translation>Create a trade / construction company.</translation>
    </message>
    <message>
        <source>Zeigt alle Pläne des Projekts tabellarisch an.
Anklicken eines Eintrags zur Anzeige des Plans.</source>
        <translation>Lists all plans of the project in a table.
Click an entry to show its plan.</translation>
    </message>
    <message>
        <source>Vorschau des ausgewählten Plans.</source>
        <translation>Preview of the selected plan.</translation>
    </message>
    <message>
        <source>Fügt dem Projekt Pläne aus PDF- oder Bilddateien hinzu.</source>
        <translation>Adds plans from PDF or image files to the project.</translation>
    </message>
    <message>
        <source>Entfernt den ausgewählten Plan aus dem Projekt.
Eventuell zugeordnete Mängel verlieren ihre Zuordnung.</source>
        <translation>Removes the selected plan from the project.
Defects assigned to it lose their assignment.</translation>
    </message>
    <message>
        <source>Ersetzt den ausgewählten Plan durch eine neue Planversion.</source>
        <translation>Replaces the selected plan with a new plan version.</translation>
    </message>
    <message>
        <source>Ordnet den ausgewählten Plan dem Mangel zu.</source>
        <translation>Assigns the selected plan to the defect.</translation>
    </message>
    <message>
        <source>Schließt die Planverwaltung.</source>
        <translation>Closes the plan management.</translation>
    </message>
    <message>
        <source>Zeigt den Plan und Marker zur Mängellokalisierung an.</source>
        <translation>Shows the plan and the markers that locate the defects.</translation>
    </message>
    <message>
        <source>Farbe des Markers ändern</source>
        <translation>Change the marker colour</translation>
    </message>
    <message>
        <source>Marker nach rechts drehen</source>
        <translation>Rotate the marker to the right</translation>
    </message>
    <message>
        <source>Marker nach links drehen</source>
        <translation>Rotate the marker to the left</translation>
    </message>
    <message>
        <source>Marker vergrößern</source>
        <translation>Enlarge the marker</translation>
    </message>
    <message>
        <source>Marker verkleinern</source>
        <translation>Reduce the marker</translation>
    </message>
    <message>
        <source>Form des Markers wechseln</source>
        <translation>Change the marker shape</translation>
    </message>
    <message>
        <source>Wählen Sie hier die Form des Markers.</source>
        <translation>Choose the shape of the marker here.</translation>
    </message>
    <message>
        <source>Zeigt alle hinzugefügten Fotos tabellarisch an.
Anklicken eines Eintrags zur Anzeige des Fotos.</source>
        <translation>Lists all added photos in a table.
Click an entry to show its photo.</translation>
    </message>
    <message>
        <source>Vorschau des ausgewählten Fotos.</source>
        <translation>Preview of the selected photo.</translation>
    </message>
    <message>
        <source>Fügt dem Mangel Fotos hinzu.</source>
        <translation>Adds photos to the defect.</translation>
    </message>
    <message>
        <source>Entfernt die ausgewählten Fotos vom Mangel.</source>
        <translation>Removes the selected photos from the defect.</translation>
    </message>
    <message>
        <source>Öffnet das ausgewählte Foto im Fotoeditor,
um darin zu zeichnen und zu schreiben.</source>
        <translation>Opens the selected photo in the photo editor
to draw and write on it.</translation>
    </message>
    <message>
        <source>Schließt die Fotoliste.</source>
        <translation>Closes the photo list.</translation>
    </message>
    <message>
        <source>Zeigt das Foto an, welches zur Bearbeitung ausgewählt wurde.</source>
        <translation>Shows the photo chosen for editing.</translation>
    </message>
    <message>
        <source>Hintergrund nach links drehen</source>
        <translation>Rotate the background to the left</translation>
    </message>
    <message>
        <source>Hintergrund nach rechts drehen</source>
        <translation>Rotate the background to the right</translation>
    </message>
    <message>
        <source>Freihand zeichnen</source>
        <translation>Draw freehand</translation>
    </message>
    <message>
        <source>Linie einfügen</source>
        <translation>Insert line</translation>
    </message>
    <message>
        <source>Linienzug einfügen</source>
        <translation>Insert polyline</translation>
    </message>
    <message>
        <source>Text einfügen</source>
        <translation>Insert text</translation>
    </message>
    <message>
        <source>Kreis einfügen</source>
        <translation>Insert circle</translation>
    </message>
    <message>
        <source>Ellipse einfügen</source>
        <translation>Insert ellipse</translation>
    </message>
    <message>
        <source>Quadrat einfügen</source>
        <translation>Insert square</translation>
    </message>
    <message>
        <source>Rechteck einfügen</source>
        <translation>Insert rectangle</translation>
    </message>
    <message>
        <source>Pfeil einfügen</source>
        <translation>Insert arrow</translation>
    </message>
    <message>
        <source>Doppelpfeil einfügen</source>
        <translation>Insert double arrow</translation>
    </message>
    <message>
        <source>Dreieck einfügen</source>
        <translation>Insert triangle</translation>
    </message>
    <message>
        <source>Symbol einfügen</source>
        <translation>Insert symbol</translation>
    </message>
    <message>
        <source>Zahlensymbol einfügen</source>
        <translation>Insert number symbol</translation>
    </message>
    <message>
        <source>Weiteres Symbol einfügen</source>
        <translation>Insert another symbol</translation>
    </message>
    <message>
        <source>Farbe ändern</source>
        <translation>Change colour</translation>
    </message>
    <message>
        <source>Linienstärke ändern</source>
        <translation>Change line width</translation>
    </message>
    <message>
        <source>Gewählte Objekte nach rechts drehen</source>
        <translation>Rotate the selected objects to the right</translation>
    </message>
    <message>
        <source>Gewählte Objekte nach links drehen</source>
        <translation>Rotate the selected objects to the left</translation>
    </message>
    <message>
        <source>Gewählte Objekte vergrößern</source>
        <translation>Enlarge the selected objects</translation>
    </message>
    <message>
        <source>Gewählte Objekte verkleinern</source>
        <translation>Reduce the selected objects</translation>
    </message>
    <message>
        <source>Schrift wählen</source>
        <translation>Choose font</translation>
    </message>
    <message>
        <source>Schriftgröße wählen</source>
        <translation>Choose font size</translation>
    </message>
    <message>
        <source>Fett</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Unterstrichen</source>
        <translation>Underlined</translation>
    </message>
    <message>
        <source>Schriftfarbe wählen</source>
        <translation>Choose font colour</translation>
    </message>
    <message>
        <source>Geben Sie hier den Text ein.</source>
        <translation>Enter the text here.</translation>
    </message>
    <message>
        <source>Setzt Schrift, Größe und Farbe auf die Voreinstellungen zurück.</source>
        <translation>Resets the font, size and colour to the defaults.</translation>
    </message>
    <message>
        <source>Projektname</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Projektnummer</source>
        <translation>Project number</translation>
    </message>
    <message>
        <source>Kopfzeile links</source>
        <translation>Header left</translation>
    </message>
    <message>
        <source>Kopfzeile Mitte</source>
        <translation>Header centre</translation>
    </message>
    <message>
        <source>Kopfzeile rechts</source>
        <translation>Header right</translation>
    </message>
    <message>
        <source>Fußzeile links</source>
        <translation>Footer left</translation>
    </message>
    <message>
        <source>Fußzeile Mitte</source>
        <translation>Footer centre</translation>
    </message>
    <message>
        <source>Fußzeile rechts</source>
        <translation>Footer right</translation>
    </message>
    <message>
        <source>In dieser Tabelle können die Firmen geändert und weitere hinzugefügt werden.
Ein Eintrag kann durch Anklicken bearbeitet werden.</source>
        <translation>In this table the companies can be changed and more can be added.
Click an entry to edit it.</translation>
    </message>
    <message>
        <source>Erster Teil der Firmenanzeige.</source>
        <translation>First part of the company display.</translation>
    </message>
    <message>
        <source>Zweiter Teil der Firmenanzeige.</source>
        <translation>Second part of the company display.</translation>
    </message>
    <message>
        <source>Dritter Teil der Firmenanzeige.</source>
        <translation>Third part of the company display.</translation>
    </message>
    <message>
        <source>Setzt den zweiten Teil der Firmenanzeige in Klammern.</source>
        <translation>Puts the second part of the company display in brackets.</translation>
    </message>
    <message>
        <source>Setzt den dritten Teil der Firmenanzeige in Klammern.</source>
        <translation>Puts the third part of the company display in brackets.</translation>
    </message>
    <message>
        <source>Zeigt eine Beispielfirma im gewählten Ausgabeformat.</source>
        <translation>Shows a sample company in the chosen output format.</translation>
    </message>
    <message>
        <source>Setzt das Ausgabeformat auf die Werkseinstellungen zurück.</source>
        <translation>Resets the output format to the factory settings.</translation>
    </message>
    <message>
        <source>Importiert Firmen aus einer externen Adress-Datei,
einer anderen Plenvo-Datei oder einem Zorvane Velbrin.</source>
        <translation>Imports companies from an external address file,
another Plenvo file or a Zorvane Velbrin.</translation>
    </message>
    <message>
        <source>In dieser Tabelle können die Status geändert und weitere hinzugefügt werden. Ein Klick auf das Sternchen rechts oben
erzeugt einen neuen Eintrag. Dieser kann durch Anklicken bearbeitet werden.</source>
        <translation>In this table the statuses can be changed and more can be added. A click on the asterisk at the top right
creates a new entry, which you can edit by clicking it.</translation>
    </message>
    <message>
        <source>Setzt die Standardstatus auf die Werkseinstellung zurück.</source>
        <translation>Resets the standard statuses to the factory settings.</translation>
    </message>
    <message>
        <source>Es werden alle Benutzerstatus gelöscht. Verknüpfungen zu Mängeln gehen verloren.</source>
        <translation>All user statuses are deleted. Links to defects are lost.</translation>
    </message>
    <message>
        <source>Schließt die Statusverwaltung.</source>
        <translation>Closes the status management.</translation>
    </message>
    <message>
        <source>Druckt nur Mängel innerhalb des Datumsbereichs.</source>
        <translation>Prints only defects within the date range.</translation>
    </message>
    <message>
        <source>Druckt Mängel ab diesem Datum.</source>
        <translation>Prints defects from this date on.</translation>
    </message>
    <message>
        <source>Druckt Mängel bis zu diesem Datum.</source>
        <translation>Prints defects up to this date.</translation>
    </message>
    <message>
        <source>Druckt nur Mängel, deren Beseitigungsfrist früher oder gleich dem gewählten Datum ist.</source>
        <translation>Prints only defects whose rectification deadline is on or before the chosen date.</translation>
    </message>
    <message>
        <source>Datum für den Filter nach Beseitigungsfrist (früher oder gleich).</source>
        <translation>Date for the filter by rectification deadline (on or before).</translation>
    </message>
    <message>
        <source>Druckt nur Mängel, die den ausgewählten Firmen zugeordnet wurden.</source>
        <translation>Prints only defects assigned to the selected companies.</translation>
    </message>
    <message>
        <source>Druckt auch Mängel, die keiner Firma zugeordnet wurden.</source>
        <translation>Also prints defects that are not assigned to any company.</translation>
    </message>
    <message>
        <source>Druckt nur Mängel, die einer bestimmten rechtlichen Einordnung zugewiesen wurden.</source>
        <translation>Prints only defects with a particular legal classification.</translation>
    </message>
    <message>
        <source>Druckt nur Mängel, die den ausgewählten Räumen zugeordnet wurden.</source>
        <translation>Prints only defects assigned to the selected rooms.</translation>
    </message>
    <message>
        <source>Druckt nur Mängel, die den ausgewählten Raumbuch-Nummern zugeordnet wurden.</source>
        <translation>Prints only defects assigned to the selected room schedule numbers.</translation>
    </message>
    <message>
        <source>Druckt nur Mängel, denen die ausgewählten Prioritäten zugeordnet wurde.</source>
        <translation>Prints only defects that have the selected priorities.</translation>
    </message>
    <message>
        <source>Druckt nur Mängel, denen der ausgewählte Status zugeordnet wurde.</source>
        <translation>Prints only defects that have the selected status.</translation>
    </message>
    <message>
        <source>Druckt Mängel gefiltert nach Minderung.</source>
        <translation>Prints defects filtered by reduction.</translation>
    </message>
    <message>
        <source>Druckt nur Mängel, bei denen eine Minderung zum Tragen kommt.</source>
        <translation>Prints only defects to which a reduction applies.</translation>
    </message>
    <message>
        <source>Druckt nur Mängel, bei denen keine Minderung zum Tragen kommt.</source>
        <translation>Prints only defects to which no reduction applies.</translation>
    </message>
    <message>
        <source>Die Liste ermöglicht die Auswahl der im jeweiligen Filter vorhandenen Elemente.</source>
        <translation>The list lets you choose the elements available in the filter.</translation>
    </message>
    <message>
        <source>Wählt alle Elemente aus.</source>
        <translation>Selects all elements.</translation>
    </message>
    <message>
        <source>Wählt alle Elemente ab.</source>
        <translation>Deselects all elements.</translation>
    </message>
    <message>
        <source>Dreht die aktuelle Auswahl um.</source>
        <translation>Inverts the current selection.</translation>
    </message>
    <message>
        <source>Druckt die Mängel in der Reihenfolge sortiert nach dem Datum ihrer Erfassung.</source>
        <translation>Prints the defects sorted by the date they were recorded.</translation>
    </message>
    <message>
        <source>Druckt die Mängel in der Reihenfolge sortiert nach der Frist zur Mängelbeseitigung.</source>
        <translation>Prints the defects sorted by the rectification deadline.</translation>
    </message>
    <message>
        <source>Druckt die Mängel in der Reihenfolge sortiert nach Firmenname.</source>
        <translation>Prints the defects sorted by company name.</translation>
    </message>
    <message>
        <source>Druckt die Mängel in der Reihenfolge sortiert nach Nummer.</source>
        <translation>Prints the defects sorted by number.</translation>
    </message>
    <message>
        <source>Druckt die Mängel in der festgelegten Reihenfolge aufsteigend.</source>
        <translation>Prints the defects in the chosen order, ascending.</translation>
    </message>
    <message>
        <source>Druckt die Mängel in der festgelegten Reihenfolge absteigend.</source>
        <translation>Prints the defects in the chosen order, descending.</translation>
    </message>
    <message>
        <source>Fotos werden unter jedem Mangel direkt in der Mängelliste ausgedruckt.</source>
        <translation>Photos are printed below each defect, directly in the defect list.</translation>
    </message>
    <message>
        <source>Fotos werden hinter der Mängelliste als Anhang ausgedruckt.</source>
        <translation>Photos are printed after the defect list as an annex.</translation>
    </message>
    <message>
        <source>Pläne werden hinter der Mängelliste als Anhang ausgedruckt.</source>
        <translation>Plans are printed after the defect list as an annex.</translation>
    </message>
    <message>
        <source>Setzt alle Filter auf die Standadwerte zurück.</source>
        <translation>Resets all filters to their default values.</translation>
    </message>
    <message>
        <source>Druckvorschau für den Standarddrucker anzeigen</source>
        <translation>Show the print preview for the default printer</translation>
    </message>
    <message>
        <source>PDF speichern</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Speichert Änderungen der Filtereinstellungen und schließt das Fenster.</source>
        <translation>Saves changes to the filter settings and closes the window.</translation>
    </message>
    <message>
        <source>Vorschau des Logos.</source>
        <translation>Preview of the logo.</translation>
    </message>
    <message>
        <source>Fügt ein neues Logo aus einer Bilddatei ein.</source>
        <translation>Inserts a new logo from an image file.</translation>
    </message>
    <message>
        <source>Entfernt das aktuelle Logo.</source>
        <translation>Removes the current logo.</translation>
    </message>
    <message>
        <source>Druckt das Logo linksbündig.</source>
        <translation>Prints the logo left-aligned.</translation>
    </message>
    <message>
        <source>Druckt das Logo zentriert.</source>
        <translation>Prints the logo centred.</translation>
    </message>
    <message>
        <source>Druckt das Logo rechtsbündig.</source>
        <translation>Prints the logo right-aligned.</translation>
    </message>
    <message>
        <source>Verändert die Größe des Logos im Ausdruck</source>
        <translation>Changes the size of the logo in the printout</translation>
    </message>
    <message>
        <source>Druckt die Logos unterhalb der Kopfzeile.</source>
        <translation>Prints the logos below the header.</translation>
    </message>
    <message>
        <source>Wählt alle Elemente in der Liste aus und setzt sie damit aktiv.</source>
        <translation>Selects all elements in the list and so makes them active.</translation>
    </message>
    <message>
        <source>Wählt alle Elemente in der Liste ab und setzt sie damit inaktiv.</source>
        <translation>Deselects all elements in the list and so makes them inactive.</translation>
    </message>
    <message>
        <source>Zeigt alle Felder mit gespeicherten Textvorschlägen an.
Anklicken eines Eintrags zur Anzeige seiner Texte.</source>
        <translation>Lists all fields with stored text suggestions.
Click an entry to show its texts.</translation>
    </message>
    <message>
        <source>Fügt dem ausgewählten Feld einen neuen Text hinzu.</source>
        <translation>Adds a new text to the selected field.</translation>
    </message>
    <message>
        <source>Löscht den ausgewählten Text.</source>
        <translation>Deletes the selected text.</translation>
    </message>
    <message>
        <source>Löscht alle Texte des ausgewählten Feldes.</source>
        <translation>Deletes all texts of the selected field.</translation>
    </message>
    <message>
        <source>Setzt alle Textvorschläge auf den Auslieferungszustand zurück.</source>
        <translation>Resets all text suggestions to their delivered state.</translation>
    </message>
    <message>
        <source>Zeigt die Texte des ausgewählten Feldes an.
Doppelklick zum Bearbeiten, Ziehen mit der Maus ändert die Reihenfolge.</source>
        <translation>Shows the texts of the selected field.
Double-click to edit; drag with the mouse to change the order.</translation>
    </message>
    <message>
        <source>Wählen Sie hier das Trennzeichen, das in der Adressdatei zum Trennen der Felder verwendet wird</source>
        <translation>Choose the separator that the address file uses between its fields</translation>
    </message>
    <message>
        <source>Geben Sie hier das Trennzeichen ein, wenn es keines der genannten ist.</source>
        <translation>Enter the separator here if it is none of those listed.</translation>
    </message>
    <message>
        <source>Die Felder der Adressdatei sind durch Kommas getrennt.</source>
        <translation>The fields of the address file are separated by commas.</translation>
    </message>
    <message>
        <source>Die Felder der Adressdatei sind durch ein anderes Zeichen getrennt.</source>
        <translation>The fields of the address file are separated by another character.</translation>
    </message>
    <message>
        <source>Die Felder der Adressdatei sind durch Semikolons getrennt.</source>
        <translation>The fields of the address file are separated by semicolons.</translation>
    </message>
    <message>
        <source>Die Felder der Adressdatei sind durch Tabstopps getrennt.</source>
        <translation>The fields of the address file are separated by tabs.</translation>
    </message>
    <message>
        <source>Wählen Sie hier, auf welchem System die Adressdatei erstellt wurde.</source>
        <translation>Choose the system on which the address file was created.</translation>
    </message>
    <message>
        <source>Vorschau der Adressdatei mit dem gewählten Trennzeichen.</source>
        <translation>Preview of the address file with the chosen separator.</translation>
    </message>
    <message>
        <source>Bricht den Import ab.</source>
        <translation>Cancels the import.</translation>
    </message>
    <message>
        <source>Weiter zur Zuordnung der Felder.</source>
        <translation>On to assigning the fields.</translation>
    </message>
    <message>
        <source>Wählt alle Firmen in der Liste aus.</source>
        <translation>Selects all companies in the list.</translation>
    </message>
    <message>
        <source>Hebt die Auswahl aller Firmen auf.</source>
        <translation>Deselects all companies.</translation>
    </message>
    <message>
        <source>Wählen Sie hier die Firmen aus, die importiert werden sollen.</source>
        <translation>Select the companies to be imported here.</translation>
    </message>
    <message>
        <source>Importiert die ausgewählten Firmen in die Firmenliste.</source>
        <translation>Imports the selected companies into the company list.</translation>
    </message>
    <message>
        <source>Zeigt die erste Adresse der Adressdatei an.</source>
        <translation>Shows the first address of the address file.</translation>
    </message>
    <message>
        <source>Zeigt die nächste Adresse an.</source>
        <translation>Shows the next address.</translation>
    </message>
    <message>
        <source>Zeigt die vorherige Adresse an.</source>
        <translation>Shows the previous address.</translation>
    </message>
    <message>
        <source>Ordnen Sie die einzelnen Felder der Adressen den Feldern der Firmenliste zu.
Bereits zugeordnete Felder sind in der Auswahlliste blau markiert.
</source>
        <translation>Assign the fields of the addresses to the fields of the company list.
Fields already assigned are marked blue in the selection list.
</translation>
    </message>
    <message>
        <source>Importiert die Adressen in die Firmenliste.</source>
        <translation>Imports the addresses into the company list.</translation>
    </message>
    <message>
        <source>Importieren Sie Firmendaten aus einer externen Adress-Datei.
Sie können eine Adress-Datei z.B. erstellen, indem Sie die Kontakte
aus Ihrem Email-Programm (Outlook, Thunderbird,...) exportieren.</source>
        <translation>Import company data from an external address file.
You can create an address file, for example, by exporting the contacts
from your e-mail program (Outlook, Thunderbird, ...).</translation>
    </message>
    <message>
        <source>Importieren Sie Firmendaten aus einem Zorvane Velbrin.</source>
        <translation>Import company data from a Zorvane Velbrin.</translation>
    </message>
    <message>
        <source>Importieren Sie Firmendaten aus einer anderen Plenvo-Datei.</source>
        <translation>Import company data from another Plenvo file.</translation>
    </message>
    <message>
        <source>Öffnet die Druckvorschau für die kompakte Mängelliste.</source>
        <translation>Opens the print preview of the compact defect list.</translation>
    </message>
    <message>
        <source>Öffnet die Druckvorschau für die detaillierte Mängelliste.</source>
        <translation>Opens the print preview of the detailed defect list.</translation>
    </message>
    <message>
        <source>Vorschau aktualisieren</source>
        <translation>Refresh preview</translation>
    </message>
    <message>
        <source>© Zorvane - Software</source>
        <translation>© Zorvane - Software</translation>
    </message>
    <message>
        <source>Seite ${page.cur}/${page.count}</source>
        <translation>Page ${page.cur}/${page.count}</translation>
    </message>
    <message>
        <source> ...</source>
        <translation> ...</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Mangel</source>
        <translation>Defect</translation>
    </message>
    <message>
        <source>Firma: </source>
        <translation>Company: </translation>
    </message>
    <message>
        <source>Raum: </source>
        <translation>Room: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>Priorität: </source>
        <translation>Priority: </translation>
    </message>
    <message>
        <source>Frist: </source>
        <translation>Deadline: </translation>
    </message>
    <message>
        <source>1. Nachfrist: </source>
        <translation>1st extended deadline: </translation>
    </message>
    <message>
        <source>2. Nachfrist: </source>
        <translation>2nd extended deadline: </translation>
    </message>
    <message>
        <source>Foto %1 von %2 zu Mangel %3:</source>
        <translation>Photo %1 of %2 for defect %3:</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Fototitel: </source>
        <translation>Photo title: </translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Defect list</translation>
    </message>
    <message>
        <source>Mängelliste - Anhang Fotos</source>
        <translation>Defect list - Annex photos</translation>
    </message>
    <message>
        <source>Mängelliste - Anhang Pläne</source>
        <translation>Defect list - Annex plans</translation>
    </message>
    <message>
        <source>Plan: </source>
        <translation>Plan: </translation>
    </message>
    <message>
        <source>Index: </source>
        <translation>Index: </translation>
    </message>
    <message>
        <source>Datum: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>Beseitigungsanweisung: </source>
        <translation>Rectification instruction: </translation>
    </message>
    <message>
        <source>Typ: </source>
        <translation>Type: </translation>
    </message>
    <message>
        <source>Erfasst von: </source>
        <translation>Recorded by: </translation>
    </message>
    <message>
        <source>Erfasst am: </source>
        <translation>Recorded on: </translation>
    </message>
    <message>
        <source>Raumbuch-Nr: </source>
        <translation>Room schedule no.: </translation>
    </message>
    <message>
        <source>Index </source>
        <translation>Index </translation>
    </message>
    <message>
        <source>Beschreibung: </source>
        <translation>Description: </translation>
    </message>
</context>
</TS>
