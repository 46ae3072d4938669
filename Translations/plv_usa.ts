<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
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
        <source> 2. Klicken Sie auf "Benutzerkonten".</source>
        <translation> 2. Click "User Accounts".</translation>
    </message>
    <message>
        <source> 3. Falls Sie die Kategorieanzeige verwenden, klicken Sie erneut auf "Benutzerkonten".</source>
        <translation> 3. If you use the category view, click "User Accounts" again.</translation>
    </message>
    <message>
        <source> 4. Klicken Sie auf "Eigene Umgebungsvariablen ändern".</source>
        <translation> 4. Click "Change my environment variables".</translation>
    </message>
    <message>
        <source> 5. Klicken Sie im Bereich "Benutzervariablen" auf "Neu...".</source>
        <translation> 5. Under "User variables", click "New...".</translation>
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
        <source> 8. Klicken Sie auf "OK".</source>
        <translation> 8. Click "OK".</translation>
    </message>
    <message>
        <source> 9. Klicken Sie auf "OK".</source>
        <translation> 9. Click "OK".</translation>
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
        <source>2. Klicken Sie im Dropdown-Menü auf "Eigenschaften".</source>
        <translation>2. In the drop-down menu, click "Properties".</translation>
    </message>
    <message>
        <source>3. Klicken Sie im Eigenschaften-Dialog auf den Tab "Kompatibilität".</source>
        <translation>3. In the properties dialog, click the "Compatibility" tab.</translation>
    </message>
    <message>
        <source>4. Klicken Sie auf den Button "Hohe DPI-Einstellungen ändern".</source>
        <translation>4. Click the "Change high DPI settings" button.</translation>
    </message>
    <message>
        <source>5. Setzen Sie im Kästchen "Verhalten bei hoher DPI-Skalierung überschreiben" den Haken.</source>
        <translation>5. Check the box "Override high DPI scaling behavior".</translation>
    </message>
    <message>
        <source>6. Stellen sie unter "Skalierung durchgeführt von" die Auswahl auf "System" ein.</source>
        <translation>6. Under "Scaling performed by", select "System".</translation>
    </message>
    <message>
        <source>7. Klicken Sie auf "OK".</source>
        <translation>7. Click "OK".</translation>
    </message>
    <message>
        <source>8. Klicken Sie im Eigenschaften-Dialog auf "Übernehmen".</source>
        <translation>8. In the properties dialog, click "Apply".</translation>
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
        <source>Datenimport</source>
        <translation>Data import</translation>
    </message>
    <message>
        <source>Der Datenimport aus dem Velbrin ist in dieser Programmversion noch nicht verfügbar.</source>
        <translation>Importing data from the Velbrin is not yet available in this version of the program.</translation>
    </message>
    <message>
        <source>Speicherfehler beim Anlegen des Moduls Rechtschreibprüfung. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Memory error while creating the spell-check module. Please contact the software manufacturer.</translation>
    </message>
    <message>
        <source>Fehler beim Initialisieren des Moduls Rechtschreibprüfung. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Error while initializing the spell-check module. Please contact the software manufacturer.</translation>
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
        <translation>Restroom</translation>
    </message>
    <message>
        <source>Flur</source>
        <translation>Hallway</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Stairwell</translation>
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
        <translation>Database initialization failed.</translation>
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
        <translation>Color</translation>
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
        <translation>ZIP code</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Mobil</source>
        <translation>Cell phone</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Email</translation>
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
Soll das Wort "%1" gelöscht werden?</source>
        <translation>No replacement has been entered.
Do you want to delete the word "%1"?</translation>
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
        <translation>Choose text color</translation>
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
</context>
</TS>
