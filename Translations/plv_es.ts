<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
<context>
    <name>DefaultStatus</name>
    <message>
        <source>Offen, zu beseitigen</source>
        <translation>Abierto, por subsanar</translation>
    </message>
    <message>
        <source>Offen, in Arbeit</source>
        <translation>Abierto, en curso</translation>
    </message>
    <message>
        <source>Offen, unzureichend beseitigt</source>
        <translation>Abierto, subsanado de forma insuficiente</translation>
    </message>
    <message>
        <source>Offen, streitig</source>
        <translation>Abierto, en litigio</translation>
    </message>
    <message>
        <source>Erledigt, komplett beseitigt</source>
        <translation>Cerrado, subsanado por completo</translation>
    </message>
    <message>
        <source>Erledigt, teilweise beseitigt</source>
        <translation>Cerrado, subsanado en parte</translation>
    </message>
    <message>
        <source>Erledigt, bleibt</source>
        <translation>Cerrado, se mantiene</translation>
    </message>
    <message>
        <source>Erledigt, streitig abgelehnt</source>
        <translation>Cerrado, rechazado en litigio</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Zorvane Plenvo – Mängelmanagement für Bauprojekte</source>
        <translation>Zorvane Plenvo – gestión de defectos para proyectos de construcción</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>© Zorvane - Software
Alle Rechte vorbehalten.</source>
        <translation>© Zorvane - Software
Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Beim Speichern des Projekts ist ein Fehler aufgetreten!
Der Import konnte nicht durchgeführt werden.
</source>
        <translation>¡Se produjo un error al guardar el proyecto!
No se pudo realizar la importación.
</translation>
    </message>
    <message>
        <source>Das Programm konnte nicht neu gestartet werden.
Bitte starten Sie es erneut.</source>
        <translation>No se pudo reiniciar el programa.
Vuelva a iniciarlo.</translation>
    </message>
    <message>
        <source>Ihre QT-Installation unterstützt SQLITE nicht. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Su instalación de Qt no admite SQLite. Póngase en contacto con el fabricante del software.</translation>
    </message>
    <message>
        <source>Ordner %1 
zum Speichern der Wörterbücher konnte nicht angelegt werden!</source>
        <translation>¡No se ha podido crear la carpeta %1 
para guardar los diccionarios!</translation>
    </message>
    <message>
        <source>Wörterbuch-Datei %1 existiert nicht.</source>
        <translation>El archivo de diccionario %1 no existe.</translation>
    </message>
    <message>
        <source>Sie verwenden eine Bildschirm-Skalierung von %1%. Dies kann es zu Problemen bei der Darstellung des Plenvos führen.
In diesem Fall führen Sie bitte folgende Schritte aus:

</source>
        <translation>Está utilizando un escalado de pantalla del %1%. Esto puede causar problemas en la visualización de Plenvo.
En ese caso, siga los pasos siguientes:

</translation>
    </message>
    <message>
        <source> 1. Öffnen Sie die Systemsteuerung.</source>
        <translation> 1. Abra el Panel de control.</translation>
    </message>
    <message>
        <source> 2. Klicken Sie auf &quot;Benutzerkonten&quot;.</source>
        <translation> 2. Haga clic en &quot;Cuentas de usuario&quot;.</translation>
    </message>
    <message>
        <source> 3. Falls Sie die Kategorieanzeige verwenden, klicken Sie erneut auf &quot;Benutzerkonten&quot;.</source>
        <translation> 3. Si utiliza la vista por categorías, vuelva a hacer clic en &quot;Cuentas de usuario&quot;.</translation>
    </message>
    <message>
        <source> 4. Klicken Sie auf &quot;Eigene Umgebungsvariablen ändern&quot;.</source>
        <translation> 4. Haga clic en &quot;Cambiar mis variables de entorno&quot;.</translation>
    </message>
    <message>
        <source> 5. Klicken Sie im Bereich &quot;Benutzervariablen&quot; auf &quot;Neu...&quot;.</source>
        <translation> 5. En el apartado &quot;Variables de usuario&quot;, haga clic en &quot;Nueva...&quot;.</translation>
    </message>
    <message>
        <source> 6. Geben Sie als Name der Variablen QT_DEVICE_PIXEL_RATIO ein.</source>
        <translation> 6. Introduzca QT_DEVICE_PIXEL_RATIO como nombre de la variable.</translation>
    </message>
    <message>
        <source> 7. Geben Sie als Wert der Variablen 2 ein.</source>
        <translation> 7. Introduzca 2 como valor de la variable.</translation>
    </message>
    <message>
        <source> 8. Klicken Sie auf &quot;OK&quot;.</source>
        <translation> 8. Haga clic en &quot;Aceptar&quot;.</translation>
    </message>
    <message>
        <source> 9. Klicken Sie auf &quot;OK&quot;.</source>
        <translation> 9. Haga clic en &quot;Aceptar&quot;.</translation>
    </message>
    <message>
        <source>10. Schließen Sie den Plenvo und starten Sie ihn erneut.</source>
        <translation>10. Cierre Plenvo y vuelva a iniciarlo.</translation>
    </message>
    <message>
        <source>1. Rechtsklick auf das Plenvo-Desktop-Icon.</source>
        <translation>1. Haga clic con el botón derecho en el icono de Plenvo del escritorio.</translation>
    </message>
    <message>
        <source>2. Klicken Sie im Dropdown-Menü auf &quot;Eigenschaften&quot;.</source>
        <translation>2. En el menú desplegable, haga clic en &quot;Propiedades&quot;.</translation>
    </message>
    <message>
        <source>3. Klicken Sie im Eigenschaften-Dialog auf den Tab &quot;Kompatibilität&quot;.</source>
        <translation>3. En el cuadro de diálogo de propiedades, haga clic en la pestaña &quot;Compatibilidad&quot;.</translation>
    </message>
    <message>
        <source>4. Klicken Sie auf den Button &quot;Hohe DPI-Einstellungen ändern&quot;.</source>
        <translation>4. Haga clic en el botón &quot;Cambiar configuración de PPP alta&quot;.</translation>
    </message>
    <message>
        <source>5. Setzen Sie im Kästchen &quot;Verhalten bei hoher DPI-Skalierung überschreiben&quot; den Haken.</source>
        <translation>5. Marque la casilla &quot;Invalidar el comportamiento de escalado de PPP alto&quot;.</translation>
    </message>
    <message>
        <source>6. Stellen sie unter &quot;Skalierung durchgeführt von&quot; die Auswahl auf &quot;System&quot; ein.</source>
        <translation>6. En &quot;Escalado realizado por&quot;, seleccione &quot;Sistema&quot;.</translation>
    </message>
    <message>
        <source>7. Klicken Sie auf &quot;OK&quot;.</source>
        <translation>7. Haga clic en &quot;Aceptar&quot;.</translation>
    </message>
    <message>
        <source>8. Klicken Sie im Eigenschaften-Dialog auf &quot;Übernehmen&quot;.</source>
        <translation>8. En el cuadro de diálogo de propiedades, haga clic en &quot;Aplicar&quot;.</translation>
    </message>
    <message>
        <source>9. Schließen Sie den Plenvo und starten Sie ihn erneut.</source>
        <translation>9. Cierre Plenvo y vuelva a iniciarlo.</translation>
    </message>
    <message>
        <source>Bildschirm-Skalierung</source>
        <translation>Escalado de pantalla</translation>
    </message>
    <message>
        <source>Dieses Programm kann alleine eingesetzt werden (Standalone), oder zusammen mit dem Zorvane Velbrin.</source>
        <translation>Este programa puede utilizarse por sí solo (standalone) o junto con Zorvane Velbrin.</translation>
    </message>
    <message>
        <source>Das Velbrin wird in diesem Fall als Datenquelle verwendet: Mängel werden aus dem Velbrin automatisch importiert, aber nicht zurückexportiert.</source>
        <translation>En ese caso, el Velbrin sirve como fuente de datos: los defectos se importan automáticamente del Velbrin, pero no se vuelven a exportar a él.</translation>
    </message>
    <message>
        <source>Der Import kann sowohl aus dem Velbrin für PC und Mac, als auch direkt aus der App für Android oder iOS erfolgen.</source>
        <translation>La importación puede realizarse tanto desde el Velbrin para PC y Mac como directamente desde la app para Android o iOS.</translation>
    </message>
    <message>
        <source>Zum Import von Mängeln aus dem Velbrin oder aus der App für Smartphone lesen Sie bitte die Schritt-für-Schritt-Anleitung im Menü Datenimport.</source>
        <translation>Para importar defectos del Velbrin o de la app para smartphone, lea la guía paso a paso del menú Importación de datos.</translation>
    </message>
    <message>
        <source>Hilfe zum Datenimport</source>
        <translation>Ayuda sobre la importación de datos</translation>
    </message>
    <message>
        <source>
ungültiger connect Mode: %1</source>
        <translation>
modo de conexión no válido: %1</translation>
    </message>
    <message>
        <source>
Parameter Plenvo-Datei fehlt.</source>
        <translation>
Falta el parámetro del archivo Plenvo.</translation>
    </message>
    <message>
        <source>
Die Plenvo-Datei existiert nicht.</source>
        <translation>
El archivo Plenvo no existe.</translation>
    </message>
    <message>
        <source>
Parameter Velbrin-Datei fehlt.</source>
        <translation>
Falta el parámetro del archivo Velbrin.</translation>
    </message>
    <message>
        <source>
Die Velbrin-Datei %1 existiert nicht.</source>
        <translation>
El archivo Velbrin %1 no existe.</translation>
    </message>
    <message>
        <source>Die vom Velbrin Programm übergebenen Parameter sind fehlerhaft:

</source>
        <translation>Los parámetros transferidos por el programa Velbrin son incorrectos:

</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>Proyecto nuevo</translation>
    </message>
    <message>
        <source>Die Plenvo-Datei
%1
existiert bereits.

Soll sie durch ein neues, leeres Projekt ersetzt werden? Die bisherigen Daten dieser Datei gehen dabei verloren.</source>
        <translation>El archivo Plenvo
%1
ya existe.

¿Desea sustituirlo por un proyecto nuevo y vacío? Los datos de este archivo se perderán.</translation>
    </message>
    <message>
        <source>Speicherfehler beim Anlegen des Moduls Rechtschreibprüfung. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Error de memoria al crear el módulo de corrección ortográfica. Póngase en contacto con el fabricante del software.</translation>
    </message>
    <message>
        <source>Fehler beim Initialisieren des Moduls Rechtschreibprüfung. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Error al inicializar el módulo de corrección ortográfica. Póngase en contacto con el fabricante del software.</translation>
    </message>
</context>
<context>
    <name>PLVCompanyDialog</name>
    <message>
        <source>Gewerk / Baufirma anlegen</source>
        <translation>Crear gremio / constructora</translation>
    </message>
    <message>
        <source>Gewerk:</source>
        <translation>Gremio:</translation>
    </message>
</context>
<context>
    <name>PLVCompanyDialogClass</name>
    <message>
        <source>Gewerk / Baufirma anlegen</source>
        <translation>Crear gremio / constructora</translation>
    </message>
    <message>
        <source>Firma:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Gewerk:</source>
        <translation>Gremio:</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Persona de contacto</translation>
    </message>
    <message>
        <source>Vorname:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Nachname:</source>
        <translation>Apellido:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PLVCompanyImportDBDialog</name>
    <message>
        <source>Datenbankfehler</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Import-Datenbank:
%1</source>
        <translation>Error al abrir la base de datos de importación:
%1</translation>
    </message>
    <message>
        <source>Firmen-Import</source>
        <translation>Importación de empresas</translation>
    </message>
    <message>
        <source>Die Firmenliste der Import-Datenbank ist leer.</source>
        <translation>La lista de empresas de la base de datos de importación está vacía.</translation>
    </message>
    <message>
        <source>Tabelle company fehlt</source>
        <translation>Falta la tabla company</translation>
    </message>
    <message>
        <source>Tabelle company ungültig</source>
        <translation>La tabla company no es válida</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Gremio</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Sie haben keine Datensätze zum Import ausgewählt</source>
        <translation>No ha seleccionado ningún registro para importar</translation>
    </message>
    <message numerus="yes">
        <source>%n Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>
            <numerusform>Se añadió %n dirección a la lista de empresas.</numerusform>
            <numerusform>Se añadieron %n direcciones a la lista de empresas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Es fehlt die Tabelle company.</source>
        <translation>Falta la tabla company.</translation>
    </message>
    <message>
        <source>Fehlende Spalten in der Tabelle company: %1.</source>
        <translation>Columnas que faltan en la tabla company: %1.</translation>
    </message>
    <message>
        <source>Die Velbrin-Datei
%1
konnte nicht gelesen werden:
%2</source>
        <translation>El archivo Velbrin
%1
no se pudo leer:
%2</translation>
    </message>
</context>
<context>
    <name>PLVCompanyImportDBDialogClass</name>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Asignación a la lista de empresas</translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation>Gremios/empresas constructoras</translation>
    </message>
    <message>
        <source>Alle auswählen</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Anular selección</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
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
        <translation>No se pudo abrir el archivo.
No es un archivo de texto, sino que contiene datos binarios. Elija un archivo de direcciones en formato de texto (p. ej. CSV).</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden.</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>In Datensatz %1 (Zeile %2 der Datei) wird ein Anführungszeichen nicht geschlossen. Dieser Datensatz und der Rest der Datei werden nicht übernommen.</source>
        <translation>En el registro %1 (línea %2 del archivo) no se cierran unas comillas. Este registro y el resto del archivo no se importan.</translation>
    </message>
    <message>
        <source>Mit diesem Trennzeichen hat die Datei zu viele Datensätze oder Felder für eine Adressdatei.
Bitte wählen Sie ein anderes Trennzeichen oder eine andere Datei.</source>
        <translation>Con este separador el archivo tiene demasiados registros o campos para un archivo de direcciones.
Elija otro separador u otro archivo.</translation>
    </message>
</context>
<context>
    <name>PLVCompanyImportDialogClass</name>
    <message>
        <source>Adressdatei zur Firmenliste hinzufügen</source>
        <translation>Añadir archivo de direcciones a la lista de empresas</translation>
    </message>
    <message>
        <source>Bitte stellen Sie das Trennzeichen und den Ursprung der importierten Datei ein.
Wenn die erste Zeile Spaltennamen enthält, können Sie den Import bei zweiten Zeile beginnen. </source>
        <translation>Ajuste el separador y el origen del archivo importado.
Si la primera línea contiene nombres de columna, puede empezar la importación en la segunda línea. </translation>
    </message>
    <message>
        <source>Import beginnen in Zeile</source>
        <translation>Empezar la importación en la línea</translation>
    </message>
    <message>
        <source>Trennzeichen</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Tabstopp</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Andere:</source>
        <translation>Otro:</translation>
    </message>
    <message>
        <source>Dateiursprung</source>
        <translation>Origen del archivo</translation>
    </message>
    <message>
        <source>Datenvorschau</source>
        <translation>Vista previa de datos</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>PLVCompanyImportFieldAssignDialog</name>
    <message>
        <source>nicht zuordnen</source>
        <translation>no asignar</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Gremio</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Angezeigter Datensatz der Import-Datei: %1</source>
        <translation>Registro mostrado del archivo de importación: %1</translation>
    </message>
    <message>
        <source>Import-Datei</source>
        <translation>Archivo de importación</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Lista de empresas</translation>
    </message>
    <message>
        <source>fehlerhafte Zuordnung der Felder</source>
        <translation>asignación incorrecta de los campos</translation>
    </message>
    <message>
        <source>Sie haben keine Felder der Firmenliste ausgewählt!</source>
        <translation>¡No ha seleccionado ningún campo de la lista de empresas!</translation>
    </message>
    <message>
        <source>Import von Adressen</source>
        <translation>Importación de direcciones</translation>
    </message>
    <message numerus="yes">
        <source>%n Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>
            <numerusform>Se añadió %n dirección a la lista de empresas.</numerusform>
            <numerusform>Se añadieron %n direcciones a la lista de empresas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Für %n Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu lang waren.</source>
        <translation>
            <numerusform>Se acortó el texto de %n campo de dirección porque era demasiado largo para la lista de empresas.</numerusform>
            <numerusform>Se acortaron los textos de %n campos de dirección porque eran demasiado largos para la lista de empresas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PLVCompanyImportFieldAssignDialogClass</name>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Asignación a la lista de empresas</translation>
    </message>
    <message>
        <source>Ordnen Sie in der Tabelle die Felder der Import-Datei den Feldern der Firmenliste zu.</source>
        <translation>En la tabla, asigne los campos del archivo de importación a los campos de la lista de empresas.</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>PLVCompanyImportSelectDialog</name>
    <message>
        <source>Quelle wählen</source>
        <translation>Elegir origen</translation>
    </message>
    <message>
        <source>&amp;Externe Adress-Datei</source>
        <translation>Archivo de direcciones &amp;externo</translation>
    </message>
    <message>
        <source>Andere &amp;Plenvo-Datei</source>
        <translation>Otro archivo de &amp;Plenvo</translation>
    </message>
    <message>
        <source>Zorvane &amp;Velbrin</source>
        <translation>Zorvane &amp;Velbrin</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Velbrin-Datei auswählen</source>
        <translation>Seleccionar archivo de Velbrin</translation>
    </message>
    <message>
        <source>Plenvo-Datei auswählen</source>
        <translation>Seleccionar archivo de Plenvo</translation>
    </message>
    <message>
        <source>Velbrin (*.vb2)</source>
        <translation>Archivos de Velbrin (*.vb2)</translation>
    </message>
    <message>
        <source>Plenvo Projekt (*.plp)</source>
        <translation>Proyecto Plenvo (*.plp)</translation>
    </message>
    <message>
        <source>Zu importierende Adressdatei auswählen</source>
        <translation>Seleccionar el archivo de direcciones a importar</translation>
    </message>
    <message>
        <source>Adressdateien (*.csv *.txt *asc *.tab *.prn);;alle Dateien (*.*)</source>
        <translation>Archivos de direcciones (*.csv *.txt *asc *.tab *.prn);;Todos los archivos (*.*)</translation>
    </message>
</context>
<context>
    <name>PLVCompanyImportWriter</name>
    <message>
        <source>Die Firmen konnten nicht in das Projekt geschrieben werden.</source>
        <translation>No se pudieron escribir las empresas en el proyecto.</translation>
    </message>
</context>
<context>
    <name>PLVCompleter</name>
    <message>
        <source>Autotexte</source>
        <translation>Textos automáticos</translation>
    </message>
    <message>
        <source>Diese Funktion erlaubt das automatische Einfügen der Texte, die bisher in dieses Feld eingetragen wurden.
Für dieses Feld stehen noch keine gespeicherten Eingaben zur Verfügung. Sobald einmal Text eingegeben wurde, wird dieser für künftige Berichte in diesem Feld zur Auswahl angeboten.

Sie können Ihre Textblöcke auch löschen, ändern, oder manuell neue Texte hinzufügen.
</source>
        <translation>Esta función permite insertar automáticamente los textos que se han introducido antes en este campo.
Para este campo aún no hay entradas guardadas. En cuanto se introduzca un texto, se ofrecerá para seleccionarlo en este campo en el futuro.

También puede borrar o modificar sus bloques de texto, o añadir textos nuevos manualmente.
</translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Autotexte bearbeiten</source>
        <translation>Editar textos automáticos</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PLVCompleterDialog</name>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>¿Desea descartar los cambios?</translation>
    </message>
    <message>
        <source>&lt;Neuer Eintrag&gt;</source>
        <translation>&lt;Nueva entrada&gt;</translation>
    </message>
    <message>
        <source>Alle Completer zurücksetzen</source>
        <translation>Restablecer todas las listas de sugerencias</translation>
    </message>
    <message>
        <source>Alle Completer werden auf den Auslieferungszustand zurückgesetzt.
Alle eingegebenen Textvorschläge werden dabei gelöscht!</source>
        <translation>Todas las listas de sugerencias se restablecen a su estado de entrega.
¡Se borrarán todas las sugerencias de texto introducidas!</translation>
    </message>
</context>
<context>
    <name>PLVCompleterDialogClass</name>
    <message>
        <source>Autovervollständigen bearbeiten</source>
        <translation>Editar autocompletado</translation>
    </message>
    <message>
        <source>Textvorschläge aktivieren:</source>
        <translation>Activar sugerencias de texto:</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Añadir entrada</translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation>Borrar entrada</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PLVCompleterLineEdit</name>
    <message>
        <source>Diese Funktion erlaubt das automatische Einfügen der 
Texte, die bisher in dieses Feld eingetragen wurden.</source>
        <translation>Esta función permite insertar automáticamente los 
textos que se han introducido antes en este campo.</translation>
    </message>
</context>
<context>
    <name>PLVCompleterModel</name>
    <message>
        <source>Feld</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Activo</translation>
    </message>
</context>
<context>
    <name>PLVCompleterSettings</name>
    <message>
        <source>Büro</source>
        <translation>Oficina</translation>
    </message>
    <message>
        <source>Küche</source>
        <translation>Cocina</translation>
    </message>
    <message>
        <source>WC</source>
        <translation>Aseo</translation>
    </message>
    <message>
        <source>Flur</source>
        <translation>Pasillo</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Escalera</translation>
    </message>
    <message>
        <source>Zimmer</source>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>Mangel vor Abnahme (§ 4 Nr. 7 VOB/B)</source>
        <translation>Defecto antes de la recepción (§ 4 n.º 7 VOB/B)</translation>
    </message>
    <message>
        <source>Gewährleistungsmangel (§ 13 Abs. 5 Nr. 1 VOB/B)</source>
        <translation>Defecto en garantía (§ 13 apdo. 5 n.º 1 VOB/B)</translation>
    </message>
    <message>
        <source>Mangelfolgeschaden</source>
        <translation>Daño derivado del defecto</translation>
    </message>
    <message>
        <source>Mangel im Bestand</source>
        <translation>Defecto en la construcción existente</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Niedrig</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>UG-001</source>
        <translation>S-001</translation>
    </message>
    <message>
        <source>EG-001</source>
        <translation>PB-001</translation>
    </message>
    <message>
        <source>OG-001</source>
        <translation>P1-001</translation>
    </message>
    <message>
        <source>DG-001</source>
        <translation>BC-001</translation>
    </message>
</context>
<context>
    <name>PLVCompleterTextEdit</name>
    <message>
        <source>Diese Funktion erlaubt das automatische Einfügen der 
Texte, die bisher in dieses Feld eingetragen wurden.</source>
        <translation>Esta función permite insertar automáticamente los 
textos que se han introducido antes en este campo.</translation>
    </message>
</context>
<context>
    <name>PLVDataImportDefectAssignDialog</name>
    <message>
        <source>Mangel im Velbrin</source>
        <translation>Defecto en el Velbrin</translation>
    </message>
    <message>
        <source>Mängel im Plenvo</source>
        <translation>Defectos en Plenvo</translation>
    </message>
    <message>
        <source>Als neuen Mangel importieren</source>
        <translation>Importar como defecto nuevo</translation>
    </message>
    <message>
        <source>Dem ausgewählten Mangel zuweisen</source>
        <translation>Asignar al defecto seleccionado</translation>
    </message>
    <message>
        <source>Zuordnen eines Mangels</source>
        <translation>Asignación de un defecto</translation>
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
Durante la importación surgió un conflicto con el siguiente defecto del Velbrin.
El defecto no pudo asignarse a ningún defecto de Plenvo.
Puede
- importar el defecto del Velbrin como defecto nuevo o
- asignar el defecto del Velbrin a un defecto existente en Plenvo
 para actualizarlo.

</translation>
    </message>
    <message>
        <source>Bericht: </source>
        <translation>Informe: </translation>
    </message>
    <message>
        <source>
Beschreibung:
</source>
        <translation>
Descripción:
</translation>
    </message>
    <message>
        <source>
Raumname: </source>
        <translation>
Nombre de la sala: </translation>
    </message>
    <message>
        <source>
Raumbuch-Nr.: </source>
        <translation>
N.º de libro de salas: </translation>
    </message>
    <message>
        <source>
Firma: </source>
        <translation>
Empresa: </translation>
    </message>
    <message>
        <source>
Frist: </source>
        <translation>
Plazo: </translation>
    </message>
    <message>
        <source>
Anzahl Fotos: </source>
        <translation>
Número de fotos: </translation>
    </message>
    <message>
        <source>Mangel </source>
        <translation>Defecto </translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Mangel zuweisen</source>
        <translation>Asignar defecto</translation>
    </message>
    <message>
        <source>Sie haben keinen Mangel ausgewählt.</source>
        <translation>No ha seleccionado ningún defecto.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Neuer Mangel</source>
        <translation>Defecto nuevo</translation>
    </message>
    <message>
        <source>Sie haben einen Mangel ausgewählt.
Soll der Velbrin-Mangel trotzdem als ein neuer Mangel importiert werden?</source>
        <translation>Ha seleccionado un defecto.
¿Desea importar el defecto del Velbrin como defecto nuevo de todos modos?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> - mit Minderung</source>
        <translation> - con reducción</translation>
    </message>
    <message>
        <source>
Typ: </source>
        <translation>
Tipo: </translation>
    </message>
    <message>
        <source>
Autor: </source>
        <translation>
Autor: </translation>
    </message>
    <message>
        <source>
Erfasst am: </source>
        <translation>
Registrado el: </translation>
    </message>
    <message>
        <source>
Plan: </source>
        <translation>
Plano: </translation>
    </message>
    <message>
        <source>
Beseitigungsanweisung:
</source>
        <translation>
Instrucción de subsanación:
</translation>
    </message>
    <message>
        <source>
Priorität: </source>
        <translation>
Prioridad: </translation>
    </message>
    <message>
        <source>
1.Nachfrist: </source>
        <translation>
1.ª prórroga: </translation>
    </message>
    <message>
        <source>
2.Nachfrist: </source>
        <translation>
2.ª prórroga: </translation>
    </message>
    <message>
        <source>
Status: </source>
        <translation>
Estado: </translation>
    </message>
    <message>
        <source>Mangel im Plenvo</source>
        <translation>Defecto en Plenvo</translation>
    </message>
</context>
<context>
    <name>PLVDateEdit</name>
    <message>
        <source>Datum auswählen</source>
        <translation>Elegir fecha</translation>
    </message>
    <message>
        <source>Format-Fehler</source>
        <translation>Error de formato</translation>
    </message>
    <message>
        <source>Das eingegebene Datum ist nicht korrekt.
Bitte verwenden Sie das Format %1!</source>
        <translation>La fecha introducida no es correcta.
¡Utilice el formato %1!</translation>
    </message>
</context>
<context>
    <name>PLVDefectEditor</name>
    <message>
        <source>Fotos bearbeiten</source>
        <translation>Editar fotos</translation>
    </message>
    <message>
        <source>Fotos hinzufügen</source>
        <translation>Añadir fotos</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Planverwaltung</source>
        <translation>Gestión de planos</translation>
    </message>
    <message>
        <source>Neu...</source>
        <translation>Nuevo...</translation>
    </message>
    <message>
        <source>Planzuordnung aufheben</source>
        <translation>Quitar asignación de plano</translation>
    </message>
    <message>
        <source>Die Firma konnte nicht angelegt werden.</source>
        <translation>No se pudo crear la empresa.</translation>
    </message>
    <message>
        <source>Der Status konnte nicht angelegt werden.</source>
        <translation>No se pudo crear el estado.</translation>
    </message>
    <message>
        <source>Neuen Status anlegen</source>
        <translation>Crear nuevo estado</translation>
    </message>
    <message>
        <source>Sie können hier einen neuen Status für dieses Projekt anlegen</source>
        <translation>Aquí puede crear un nuevo estado para este proyecto</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Plan austauschen</source>
        <translation>Sustituir plano</translation>
    </message>
    <message>
        <source>Dem Mangel ist bereits ein Plan zugeordnet.
Soll der Plan tatsächlich ausgetauscht werden?</source>
        <translation>El defecto ya tiene un plano asignado.
¿Desea realmente sustituir el plano?</translation>
    </message>
    <message>
        <source>Plan auswählen</source>
        <translation>Seleccionar plano</translation>
    </message>
    <message>
        <source>Fehler Plan Import</source>
        <translation>Error al importar el plano</translation>
    </message>
    <message>
        <source>Der Plan %1 konnte nicht importiert werden.</source>
        <translation>No se pudo importar el plano %1.</translation>
    </message>
</context>
<context>
    <name>PLVDefectEditorClass</name>
    <message>
        <source>Mangel bearbeiten</source>
        <translation>Editar defecto</translation>
    </message>
    <message>
        <source>Erfassung</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Erfasst von</source>
        <translation>Registrado por</translation>
    </message>
    <message>
        <source>am</source>
        <translation>el</translation>
    </message>
    <message>
        <source>Lokalisierung</source>
        <translation>Localización</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Nombre de la sala</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>N.º de libro de salas</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Plan austauschen</source>
        <translation>Sustituir plano</translation>
    </message>
    <message>
        <source>Marker bearbeiten</source>
        <translation>Editar marcadores</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Fotos hinzufügen</source>
        <translation>Añadir fotos</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gestión</translation>
    </message>
    <message>
        <source>Beseitigungsanweisung</source>
        <translation>Instrucción de subsanación</translation>
    </message>
    <message>
        <source>Priorität</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Minderung</source>
        <translation>Reducción</translation>
    </message>
    <message>
        <source>Frist</source>
        <translation>Plazo</translation>
    </message>
    <message>
        <source>1. Nachfrist</source>
        <translation>1.ª prórroga</translation>
    </message>
    <message>
        <source>2. Nachfrist</source>
        <translation>2.ª prórroga</translation>
    </message>
</context>
<context>
    <name>PLVFileDialogs</name>
    <message>
        <source>Die Datei %1 existiert bereits.
Möchten Sie sie ersetzen?</source>
        <translation>El archivo %1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>PLVFileOperations</name>
    <message>
        <source>Dies ist keine gewöhnliche Datei, sondern zum Beispiel ein Ordner, eine benannte Pipe oder ein Gerät.</source>
        <translation>No es un archivo normal, sino, por ejemplo, una carpeta, una tubería con nombre o un dispositivo.</translation>
    </message>
</context>
<context>
    <name>PLVFilterDialog</name>
    <message>
        <source>Nach Typ
</source>
        <translation>Por tipo
</translation>
    </message>
    <message>
        <source>Nach Raum
</source>
        <translation>Por sala
</translation>
    </message>
    <message>
        <source>Nach Raumbuch-Nr.
</source>
        <translation>Por n.º de libro de salas
</translation>
    </message>
    <message>
        <source>Nach Priorität
</source>
        <translation>Por prioridad
</translation>
    </message>
    <message>
        <source>Mängelliste kompakt</source>
        <translation>Lista de defectos compacta</translation>
    </message>
    <message>
        <source>Mängelliste detailliert</source>
        <translation>Lista de defectos detallada</translation>
    </message>
    <message>
        <source>Fehleingabe bei der Datenauswahl der Mängelliste</source>
        <translation>Entrada incorrecta en la selección de la lista de defectos</translation>
    </message>
    <message>
        <source>Fehler bei den Erfassungsdaten:
 Das Von-Datum muss vor dem Bis-Datum liegen.</source>
        <translation>Error en las fechas de registro:
 La fecha desde debe ser anterior a la fecha hasta.</translation>
    </message>
    <message>
        <source>Sie haben folgende Filter eingeschaltet ohne eine Auswahl zu treffen:
</source>
        <translation>Ha activado los siguientes filtros sin seleccionar nada:
</translation>
    </message>
    <message>
        <source>Datenauswahl zur Mängelliste</source>
        <translation>Selección de la lista de defectos</translation>
    </message>
    <message>
        <source>Die Liste der ausgewählten Mängel ist leer, da kein Mangel die eingestellten Auswahlkriterien erfüllt.</source>
        <translation>La lista de defectos seleccionados está vacía porque ningún defecto cumple los criterios de selección.</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich alle Filter, Daten und Auswahllisten zurücksetzen?</source>
        <translation>¿Realmente desea restablecer todos los filtros, fechas y listas de selección?</translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Beachten Sie, dass das Von-Datum vor dem Bis-Datum liegen muss.</source>
        <translation>Tenga en cuenta que la fecha desde debe ser anterior a la fecha hasta.</translation>
    </message>
    <message>
        <source>Möchten Sie das Häkchen entfernen?

Dann klicken Sie bitte nochmals. Beim ersten Klick wird die Auswahl-Liste des Filters geladen, erst beim zweiten Klick wird das Häkchen entfernt.
</source>
        <translation>¿Desea quitar la marca?

Entonces haga clic de nuevo. El primer clic carga la lista de selección del filtro; solo el segundo clic quita la marca.
</translation>
    </message>
    <message>
        <source>Nach Firma
</source>
        <translation>Por empresa
</translation>
    </message>
    <message>
        <source>Nach Status
</source>
        <translation>Por estado
</translation>
    </message>
</context>
<context>
    <name>PLVFilterDialogClass</name>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Imprimir lista de defectos</translation>
    </message>
    <message>
        <source>Filtern der Mängel</source>
        <translation>Filtrar los defectos</translation>
    </message>
    <message>
        <source>Um nur bestimmte Mängel zu drucken, setzen Sie bitte die entsprechenden Filter. 
Um alle Mängel zu drucken, entfernen Sie sämtliche Häkchen.</source>
        <translation>Para imprimir solo determinados defectos, active los filtros correspondientes. 
Para imprimir todos los defectos, quite todas las marcas.</translation>
    </message>
    <message>
        <source>Nach Erfassungsdatum</source>
        <translation>Por fecha de registro</translation>
    </message>
    <message>
        <source>von</source>
        <translation>desde</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Nach  Fristablauf spätestens:</source>
        <translation>Por  vencimiento del plazo a más tardar:</translation>
    </message>
    <message>
        <source>Nach Firma</source>
        <translation>Por empresa</translation>
    </message>
    <message>
        <source>Mängel ohne Firmenzuordnung</source>
        <translation>Defectos sin empresa asignada</translation>
    </message>
    <message>
        <source>Nach Typ</source>
        <translation>Por tipo</translation>
    </message>
    <message>
        <source>Nach Raum</source>
        <translation>Por sala</translation>
    </message>
    <message>
        <source>Nach Raumbuch-Nr.</source>
        <translation>Por n.º de libro de salas</translation>
    </message>
    <message>
        <source>Nach Priorität</source>
        <translation>Por prioridad</translation>
    </message>
    <message>
        <source>Nach Status</source>
        <translation>Por estado</translation>
    </message>
    <message>
        <source>Nach Minderung</source>
        <translation>Por reducción</translation>
    </message>
    <message>
        <source>mit Minderung</source>
        <translation>con reducción</translation>
    </message>
    <message>
        <source>ohne Minderung</source>
        <translation>sin reducción</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Alle wählen</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Anular selección</translation>
    </message>
    <message>
        <source>Auswahl umkehren</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>nach Erfassungsdatum</source>
        <translation>por fecha de registro</translation>
    </message>
    <message>
        <source>nach Firmenname</source>
        <translation>por nombre de empresa</translation>
    </message>
    <message>
        <source>nach Frist</source>
        <translation>por plazo</translation>
    </message>
    <message>
        <source>nach Nummer</source>
        <translation>por número</translation>
    </message>
    <message>
        <source>aufsteigend</source>
        <translation>ascendente</translation>
    </message>
    <message>
        <source>absteigend</source>
        <translation>descendente</translation>
    </message>
    <message>
        <source>Fotos und Pläne</source>
        <translation>Fotos y planos</translation>
    </message>
    <message>
        <source>Ausgabe der Fotos innerhalb der Liste</source>
        <translation>Imprimir las fotos dentro de la lista</translation>
    </message>
    <message>
        <source>Ausgabe der Fotos als Anhang</source>
        <translation>Imprimir las fotos como anexo</translation>
    </message>
    <message>
        <source>Ausgabe der Pläne als Anhang</source>
        <translation>Imprimir los planos como anexo</translation>
    </message>
    <message>
        <source>Alle Filter zurücksetzen</source>
        <translation>Restablecer todos los filtros</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>PDF speichern</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Speichern und beenden</source>
        <translation>Guardar y cerrar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PLVImportFromAppDialog</name>
    <message>
        <source>Import aus der Zorvane App</source>
        <translation>Importación desde la app Zorvane</translation>
    </message>
    <message>
        <source>&lt;p&gt;Die Zorvane App ermöglicht das Erfassen von Mängeln und Mängelfotos per Smartphone auf der Baustelle.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Download (kostenlos&lt;/b&gt;): &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Zorvane Velbrin App&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Velbrin erstellen&lt;/b&gt;&lt;/p&gt;&lt;p&gt;In der App legen Sie bitte ein Velbrin an, tippen Sie dann auf das Seitenmenü, auf Velbrins und auf das Zahnrad neben dem neuen Velbrin. Wählen Sie den &amp;quot;Import-Export-Modus&amp;quot;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Mängel erfassen&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Tippen Sie nun auf das Seitenmenü auf &amp;quot;Bauberichte&amp;quot; und im Baubericht auf &amp;quot;Mängel&amp;quot;. Hier können Sie Mängel und dazugehörige Daten erfassen. Auch Firmendaten können an dieser Stelle erfasst und zugeordnet werden. Bitte legen Sie für jede Baubegehung einen neuen Baubericht an, da das Berichtsdatum als Erfassungsdatum der Mängel verwendet wird.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Mangel-Fotos zuzuordnen&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Tippen auf das Kamerasymbol, nehmen das Foto auf und öffnen Sie dieses nach dem Speichern durch Antippen. Im Feld &amp;quot;Mängelbeschreibung&amp;quot; können Sie entweder durch Eingabe eines Textes einen neuen Mängel erfassen, dem das Foto dann zugeordnet wird, oder durch Antippen des Pfeils einen bereits vorhandenen Mangel für die Zuordnung auswählen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. Mängel in den Plenvo importieren&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Klicken Sie in der App bitte auf das Seitenmenü und dann auf Synchronisation. Jetzt wählen Sie die gewünschte Synchronisationsmethode und übertragen Sie die Datei an den Computer. Anschließend importieren Sie die Datei:&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;La app Zorvane permite registrar defectos y fotos de defectos con el smartphone en la obra.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Descarga (gratuita&lt;/b&gt;): &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Zorvane Velbrin App&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Crear un Velbrin&lt;/b&gt;&lt;/p&gt;&lt;p&gt;En la app, cree un Velbrin y toque después el menú lateral, Velbrins y la rueda dentada junto al nuevo Velbrin. Elija el &amp;quot;modo de importación y exportación&amp;quot;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Registrar defectos&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Toque ahora en el menú lateral &amp;quot;Informes de obra&amp;quot; y en el informe de obra &amp;quot;Defectos&amp;quot;. Aquí puede registrar defectos y sus datos. También puede registrar y asignar aquí datos de empresas. Cree un informe de obra nuevo para cada inspección, ya que la fecha del informe se usa como fecha de registro de los defectos.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Asignar fotos de defectos&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Toque el símbolo de la cámara, haga la foto y ábrala tocándola después de guardarla. En el campo &amp;quot;Descripción del defecto&amp;quot; puede registrar un defecto nuevo escribiendo un texto, al que se asignará la foto, o elegir un defecto existente para la asignación tocando la flecha.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. Importar los defectos a Plenvo&lt;/b&gt;&lt;/p&gt;&lt;p&gt;En la app, toque el menú lateral y después Sincronización. Elija el método de sincronización que desee y transfiera el archivo al ordenador. Después importe el archivo:&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Datei importieren</source>
        <translation>Importar archivo</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PLVInitialImportDialog</name>
    <message>
        <source>Datenimport aus Velbrin</source>
        <translation>Importación de datos del Velbrin</translation>
    </message>
    <message>
        <source>Automatischer Import neuer Mängel und Firmen beim Öffnen des Projekts</source>
        <translation>Importación automática de defectos y empresas nuevos al abrir el proyecto</translation>
    </message>
    <message>
        <source>Zusätzlich auch bereits importierte Daten aktualisieren</source>
        <translation>Actualizar también los datos ya importados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PLVLanguageDialog</name>
    <message>
        <source>Sprache wurde geändert</source>
        <translation>Se ha cambiado el idioma</translation>
    </message>
    <message>
        <source>Soll das Programm jetzt neu gestartet werden?</source>
        <translation>¿Desea reiniciar el programa ahora?</translation>
    </message>
    <message>
        <source>(Die neue Spracheinstellung erfordert einen Programm-Neustart)</source>
        <translation>(La nueva configuración de idioma requiere reiniciar el programa)</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Später neu starten</source>
        <translation>Reiniciar más tarde</translation>
    </message>
</context>
<context>
    <name>PLVLanguageDialogClass</name>
    <message>
        <source>Sprachauswahl</source>
        <translation>Selección de idioma</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Elegir idioma</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Englisch USA</source>
        <translation>Inglés EE. UU.</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Die gewählte Sprache wird nach einem Neustart der Anwendung aktiviert.</source>
        <translation>El idioma elegido se activará después de reiniciar la aplicación.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PLVLogoDialog</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Logos unter Kopfzeile anzeigen</source>
        <translation>Mostrar logotipos debajo del encabezado</translation>
    </message>
    <message>
        <source>Logohöhe im Druck:</source>
        <translation>Altura del logotipo en la impresión:</translation>
    </message>
    <message>
        <source>Logo bearbeiten</source>
        <translation>Editar logotipo</translation>
    </message>
    <message>
        <source>Erstes Logo</source>
        <translation>Primer logotipo</translation>
    </message>
    <message>
        <source>Zweites Logo</source>
        <translation>Segundo logotipo</translation>
    </message>
</context>
<context>
    <name>PLVLogoPanel</name>
    <message>
        <source>Neues Logo einfügen</source>
        <translation>Insertar logotipo nuevo</translation>
    </message>
    <message>
        <source>Aktuelles Logo entfernen</source>
        <translation>Quitar logotipo actual</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Alineación:</translation>
    </message>
    <message>
        <source>Logo auswählen</source>
        <translation>Elegir logotipo</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Imágenes (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Fehler Logoimport</source>
        <translation>Error al importar el logotipo</translation>
    </message>
    <message>
        <source>Das Logo %1 konnte nicht importiert werden.</source>
        <translation>No se ha podido importar el logotipo %1.</translation>
    </message>
</context>
<context>
    <name>PLVMainWindow</name>
    <message>
        <source>Plenvo Projekt (*.plp)</source>
        <translation>Proyecto Plenvo (*.plp)</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung ein</source>
        <translation>Activar corrección ortográfica</translation>
    </message>
    <message>
        <source>Spalten ausblenden</source>
        <translation>Ocultar columnas</translation>
    </message>
    <message>
        <source>Alle Spalten einblenden</source>
        <translation>Mostrar todas las columnas</translation>
    </message>
    <message>
        <source>Dieser Mangel ist in keinem Plan verortet.
Mit einem Doppelklick in dieses Fenster können Sie dem Mangel einen Plan zuordnen.
Mit einem Doppelklick auf einen Mangel können Sie diesen Mangel bearbeiten.
</source>
        <translation>Este defecto no está situado en ningún plano.
Con un doble clic en esta ventana puede asignar un plano al defecto.
Con un doble clic en un defecto puede editarlo.
</translation>
    </message>
    <message>
        <source>Hilfetexte ausschalten</source>
        <translation>Desactivar textos de ayuda</translation>
    </message>
    <message>
        <source>Hilfetexte einschalten</source>
        <translation>Activar textos de ayuda</translation>
    </message>
    <message>
        <source>Projekt:</source>
        <translation>Proyecto:</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Beim Erstellen eines neuen Projekts ist ein Fehler aufgetreten!</source>
        <translation>¡Se ha producido un error al crear un proyecto nuevo!</translation>
    </message>
    <message>
        <source>Beim Schließen des Projekts ist ein Fehler aufgetreten!</source>
        <translation>¡Se ha producido un error al cerrar el proyecto!</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Das Projekt kann nicht gespeichert werden, da die Datei
%1
schreibgeschützt ist.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>No se puede guardar el proyecto porque el archivo
%1
está protegido contra escritura.

¿Desea guardar los cambios en un archivo nuevo?</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Projekt geändert</source>
        <translation>Proyecto modificado</translation>
    </message>
    <message>
        <source>Das Projekt wurde geändert.
Die Datei 
%1
ist jedoch schreibgeschützt.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>El proyecto se ha modificado.
Sin embargo, el archivo 
%1
está protegido contra escritura.

¿Desea guardar los cambios en un archivo nuevo?</translation>
    </message>
    <message>
        <source>Das Projekt wurde geändert. Möchten Sie die Änderungen speichern?</source>
        <translation>El proyecto se ha modificado. ¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Zorvane Plenvo</source>
        <translation>Zorvane Plenvo</translation>
    </message>
    <message>
        <source>Neues Plenvo-Projekt</source>
        <translation>Proyecto Plenvo nuevo</translation>
    </message>
    <message>
        <source>Plenvo-Projekt - %0</source>
        <translation>Proyecto Plenvo - %0</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Desactivar corrección ortográfica</translation>
    </message>
    <message>
        <source>Das Modul Rechtschreibprüfung ist nicht geladen!</source>
        <translation>¡El módulo de corrección ortográfica no está cargado!</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Projekt öffnen</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Beim Öffnen des gewählten Projekts ist ein Fehler aufgetreten!</source>
        <translation>¡Se ha producido un error al abrir el proyecto seleccionado!</translation>
    </message>
    <message>
        <source>Beim Speichern des Projekts ist ein Fehler aufgetreten!</source>
        <translation>¡Se ha producido un error al guardar el proyecto!</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Depurar base de datos</translation>
    </message>
    <message>
        <source> Verringern der Datenbankgröße durch Bereinigung der Datenbank</source>
        <translation> Reducción del tamaño de la base de datos mediante su depuración</translation>
    </message>
    <message>
        <source>Bestimmte Datenbankvorgänge, wie z.B. das Löschen von Daten, führen zur Fragmentierung der Datenbank-Datei.</source>
        <translation>Determinadas operaciones de la base de datos, como p. ej. borrar datos, fragmentan el archivo de la base de datos.</translation>
    </message>
    <message>
        <source>Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.</source>
        <translation>Al depurar la base de datos, los datos de las tablas se disponen de forma contigua y se reorganiza la estructura del archivo de la base de datos.</translation>
    </message>
    <message>
        <source>Dieser Vorgang kann, insbesondere nach dem Löschen von Fotos, zu einer z.T. erheblichen Reduzierung der Dateigröße führen.</source>
        <translation>Este proceso puede reducir considerablemente el tamaño del archivo, sobre todo después de borrar fotos.</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>Proyecto nuevo</translation>
    </message>
    <message>
        <source>Das Projekt wurde noch nicht gespeichert.
Sie müssen das Projekt vor der Bereinigung der Datenbank speichern.</source>
        <translation>El proyecto aún no se ha guardado.
Debe guardar el proyecto antes de depurar la base de datos.</translation>
    </message>
    <message>
        <source>Das Projekt wurde geändert.
Vor dem Bereinigen der Datenbank werden die Änderungen gespeichert.
</source>
        <translation>El proyecto se ha modificado.
Los cambios se guardarán antes de depurar la base de datos.
</translation>
    </message>
    <message>
        <source>Speichern und Bereinigen der Datenbank</source>
        <translation>Guardar y depurar la base de datos</translation>
    </message>
    <message>
        <source>Beim Speichern des Projekts ist ein Fehler aufgetreten!
Die Datenbank konnte nicht bereinigt werden.
</source>
        <translation>¡Se ha producido un error al guardar el proyecto!
No se ha podido depurar la base de datos.
</translation>
    </message>
    <message>
        <source>Automatischen Import neuer Mängel und Firmen ausschalten</source>
        <translation>Desactivar la importación automática de defectos y empresas nuevos</translation>
    </message>
    <message>
        <source>Automatischen Import neuer Mängel und Firmen einschalten</source>
        <translation>Activar la importación automática de defectos y empresas nuevos</translation>
    </message>
    <message>
        <source>Automatischen Import und Aktualisierung vorhandener Mängel und Firmen ausschalten</source>
        <translation>Desactivar la importación y actualización automáticas de defectos y empresas existentes</translation>
    </message>
    <message>
        <source>Automatischen Import und Aktualisierung vorhandener Mängel und Firmen einschalten</source>
        <translation>Activar la importación y actualización automáticas de defectos y empresas existentes</translation>
    </message>
    <message>
        <source>Plenvo</source>
        <translation>Plenvo</translation>
    </message>
    <message>
        <source>Der neue Mangel konnte nicht gespeichert werden.</source>
        <translation>No se ha podido guardar el nuevo defecto.</translation>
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
        <translation>Mostrar todas las columnas</translation>
    </message>
    <message>
        <source>An Fenstergröße anpassen</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Vorherige Dateien...</source>
        <translation>Archivos recientes...</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Datenimport</source>
        <translation>Importación de datos</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Stammdaten</source>
        <translation>Datos maestros</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Symbolleiste</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Placeholder</source>
        <translation>Marcador de posición</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Pläne</source>
        <translation>Planos</translation>
    </message>
    <message>
        <source>Planverwaltung öffnen</source>
        <translation>Abrir la gestión de planos</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Desactivar corrección ortográfica</translation>
    </message>
    <message>
        <source>Plangröße</source>
        <translation>Tamaño de plano</translation>
    </message>
    <message>
        <source>Fotogröße</source>
        <translation>Tamaño de foto</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Statusverwaltung öffnen</source>
        <translation>Abrir la gestión de estados</translation>
    </message>
    <message>
        <source>Texte ändern - Eingabe</source>
        <translation>Modificar textos - entrada</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Elegir idioma</translation>
    </message>
    <message>
        <source>Projektdaten bearbeiten</source>
        <translation>Editar datos del proyecto</translation>
    </message>
    <message>
        <source>Firmenliste bearbeiten</source>
        <translation>Editar lista de empresas</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Formato de salida de los datos de empresa</translation>
    </message>
    <message>
        <source>Mangel hinzufügen</source>
        <translation>Añadir defecto</translation>
    </message>
    <message>
        <source>neue Mängel</source>
        <translation>defectos nuevos</translation>
    </message>
    <message>
        <source>Standardmarker</source>
        <translation>Marcador estándar</translation>
    </message>
    <message>
        <source>Mängeltexte im Plan</source>
        <translation>Textos de defectos en el plano</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Depurar base de datos</translation>
    </message>
    <message>
        <source>Mängelliste kompakt</source>
        <translation>Lista de defectos compacta</translation>
    </message>
    <message>
        <source>Mängelliste detailliert</source>
        <translation>Lista de defectos detallada</translation>
    </message>
    <message>
        <source>Logo hinzufügen / bearbeiten</source>
        <translation>Añadir / editar logotipo</translation>
    </message>
    <message>
        <source>Mängel und Firmen aus einem Velbrin importieren</source>
        <translation>Importar defectos y empresas de un Velbrin</translation>
    </message>
    <message>
        <source>Automatischen Import neuer Mängel und Firmen einschalten</source>
        <translation>Activar la importación automática de defectos y empresas nuevos</translation>
    </message>
    <message>
        <source>Automatischen Import und Aktualisierung vorhandener Mängel und Firmen einschalten</source>
        <translation>Activar la importación y actualización automáticas de defectos y empresas existentes</translation>
    </message>
    <message>
        <source>Import von Firmen aus anderer Plenvo-Datei</source>
        <translation>Importar empresas de otro archivo Plenvo</translation>
    </message>
    <message>
        <source>Import von Firmen aus Zorvane Velbrin</source>
        <translation>Importar empresas de Zorvane Velbrin</translation>
    </message>
    <message>
        <source>Import von Firmen aus externer Adress-Datei</source>
        <translation>Importar empresas de un archivo de direcciones externo</translation>
    </message>
    <message>
        <source>Mängel und Firmen aus dem Velbrin aktualisieren</source>
        <translation>Actualizar defectos y empresas desde el Velbrin</translation>
    </message>
    <message>
        <source>Hilfetexte einschalten</source>
        <translation>Activar textos de ayuda</translation>
    </message>
    <message>
        <source>Info über Plenvo</source>
        <translation>Acerca de Plenvo</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Mängel und Firmen aus der Zorvane App importieren
</source>
        <translation>Importar defectos y empresas de la app de Zorvane
</translation>
    </message>
    <message>
        <source>Importiert Mängel aus der Zorvane App</source>
        <translation>Importa defectos de la app de Zorvane</translation>
    </message>
    <message>
        <source>Auf Updates prüfen</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Wie übernehme ich Mängel und
Firmen aus einem Velbrin?</source>
        <translation>¿Cómo importo defectos y
empresas de un Velbrin?</translation>
    </message>
    <message>
        <source>Wie übernehme ich Mängel und Firmen
von einem Mobilgerät?</source>
        <translation>¿Cómo importo defectos y empresas
de un dispositivo móvil?</translation>
    </message>
</context>
<context>
    <name>PLVMarkerTextItem</name>
    <message>
        <source>Mangel </source>
        <translation>Defecto </translation>
    </message>
</context>
<context>
    <name>PLVMasterDataDialog</name>
    <message>
        <source>- leer -</source>
        <translation>- vacío -</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Gremio</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Projektname</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>Bitte denken Sie daran, den Projektnamen in der Kopfzeile zu platzieren (empfohlen)!</source>
        <translation>¡Recuerde colocar el nombre del proyecto en el encabezado (recomendado)!</translation>
    </message>
    <message>
        <source>Architekt</source>
        <translation>Arquitecto</translation>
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
        <translation>Falkmer e Hijos</translation>
    </message>
    <message>
        <source>Musterstraße. 99</source>
        <translation>Calle Ejemplo 99</translation>
    </message>
    <message>
        <source>12345</source>
        <translation>12345</translation>
    </message>
    <message>
        <source>Musterstadt</source>
        <translation>Villaejemplo</translation>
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
        <translation>Móvil 0178-7654321</translation>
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
        <translation>Datos del proyecto</translation>
    </message>
    <message>
        <source>Projektname:</source>
        <translation>Nombre del proyecto:</translation>
    </message>
    <message>
        <source>Projektnummer:</source>
        <translation>Número de proyecto:</translation>
    </message>
    <message>
        <source>Druckausgabe</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Kopfzeile:</source>
        <translation>Encabezado:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Izquierda:</translation>
    </message>
    <message>
        <source>Mitte:</source>
        <translation>Centro:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Derecha:</translation>
    </message>
    <message>
        <source>Fußzeile:</source>
        <translation>Pie de página:</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Lista de empresas</translation>
    </message>
    <message>
        <source>Firmendaten</source>
        <translation>Datos de empresas</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Formato de salida de los datos de empresas</translation>
    </message>
    <message>
        <source>Ausgabeformat für Firmendaten</source>
        <translation>Formato de salida para los datos de empresas</translation>
    </message>
    <message>
        <source>Text 1:</source>
        <translation>Texto 1:</translation>
    </message>
    <message>
        <source>Text 2:</source>
        <translation>Texto 2:</translation>
    </message>
    <message>
        <source>Dieses Feld in Klammern setzen</source>
        <translation>Poner este campo entre paréntesis</translation>
    </message>
    <message>
        <source>Text 3:</source>
        <translation>Texto 3:</translation>
    </message>
    <message>
        <source>Beispiel:</source>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Restablecer la configuración de fábrica</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Firmen importieren</source>
        <translation>Importar empresas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PLVPdfConverter</name>
    <message>
        <source>Bei der PDF-Konvertierung ist ein Fehler aufgetreten.
Die PDF-Datei %1 wurde nicht importiert.</source>
        <translation>Se ha producido un error en la conversión del PDF.
El archivo PDF %1 no se ha importado.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die PDF-Datei %1 konnte nicht in den Temp-Ordner kopiert werden.</source>
        <translation>No se ha podido copiar el archivo PDF %1 a la carpeta temporal.</translation>
    </message>
    <message>
        <source>PDF-Fehler</source>
        <translation>Error de PDF</translation>
    </message>
    <message>
        <source>Die PDF-Konvertierung konnte nicht gestartet werden.
Die PDF-Datei %1 wurde nicht importiert.</source>
        <translation>No se ha podido iniciar la conversión del PDF.
El archivo PDF %1 no se ha importado.</translation>
    </message>
</context>
<context>
    <name>PLVPhotoEditor</name>
    <message>
        <source>Folgende Schriften sind auf Ihrem System nicht installiert:</source>
        <translation>Las siguientes fuentes no están instaladas en su sistema:</translation>
    </message>
    <message>
        <source>
Sie müssen diese Schriften installieren, um den vollen Funktionsumfang des Fotoeditors nutzen zu können.</source>
        <translation>
Debe instalar estas fuentes para poder usar todas las funciones del editor de fotos.</translation>
    </message>
    <message>
        <source>Fehlende Schriften im Fotoeditor</source>
        <translation>Faltan fuentes en el editor de fotos</translation>
    </message>
    <message>
        <source>Eigenes Symbol erstellen</source>
        <translation>Crear un símbolo propio</translation>
    </message>
    <message>
        <source>Objektfarbe wählen</source>
        <translation>Elegir el color del objeto</translation>
    </message>
    <message>
        <source>Sie haben kein Objekt ausgewählt.
Sie wählen ein Objekt aus, indem Sie es anklicken.
Sie wählen mehrere Objekte aus, indem Sie sie bei gedrückter Strg-Taste anklicken.
</source>
        <translation>No ha seleccionado ningún objeto.
Para seleccionar un objeto, haga clic en él.
Para seleccionar varios objetos, haga clic en ellos manteniendo pulsada la tecla Ctrl.
</translation>
    </message>
    <message>
        <source>Objekte drehen</source>
        <translation>Girar objetos</translation>
    </message>
    <message>
        <source>Objekt vergrößern</source>
        <translation>Ampliar objeto</translation>
    </message>
    <message>
        <source>Objekt verkleinern</source>
        <translation>Reducir objeto</translation>
    </message>
    <message>
        <source>Änderungen übernehmen</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <source>Ihre Änderungen werden jetzt in das Bild übernommen.
Dieser Vorgang lässt sich nicht rückgängig machen.</source>
        <translation>Sus cambios se aplicarán ahora a la imagen.
Esta operación no se puede deshacer.</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>¿Desea descartar los cambios?</translation>
    </message>
</context>
<context>
    <name>PLVPhotoEditorClass</name>
    <message>
        <source>Foto bearbeiten</source>
        <translation>Editar foto</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Pfeile</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PLVPhotoInfoDialog</name>
    <message>
        <source>Fotos auswählen</source>
        <translation>Seleccionar fotos</translation>
    </message>
    <message>
        <source>Fotos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Fotos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Fehler Fotoimport</source>
        <translation>Error al importar fotos</translation>
    </message>
    <message>
        <source>Das Foto %1 konnte nicht importiert werden.</source>
        <translation>No se ha podido importar la foto %1.</translation>
    </message>
    <message>
        <source>Fotoimport</source>
        <translation>Importación de fotos</translation>
    </message>
    <message>
        <source>Bitte nehmen Sie nur dann Fotos im Hochformat auf, wenn das Motiv es nicht anders zulässt. Die beste Platzausnutzung im Bericht erreichen Sie mit Fotos im Querformat. Hochformate mit Seitenverhältnissen größer 4:3 können aus Platzgründen zugeschnitten werden.</source>
        <translation>Tome fotos en formato vertical solo cuando el motivo no permita otra cosa. Las fotos en formato horizontal aprovechan mejor el espacio del informe. Las fotos verticales con una relación de aspecto mayor que 4:3 pueden recortarse por falta de espacio.</translation>
    </message>
    <message>
        <source>Foto löschen</source>
        <translation>Eliminar foto</translation>
    </message>
    <message>
        <source>Sie haben 1 Foto zum Löschen ausgewählt.
Soll dieses Foto tatsächlich gelöscht werden?</source>
        <translation>Ha seleccionado 1 foto para eliminar.
¿Desea eliminar realmente esta foto?</translation>
    </message>
    <message>
        <source>Fotos löschen</source>
        <translation>Eliminar fotos</translation>
    </message>
    <message>
        <source>Sie haben %1 Fotos zum Löschen ausgewählt.
Sollen diese Foto tatsächlich gelöscht werden?</source>
        <translation>Ha seleccionado %1 fotos para eliminar.
¿Desea eliminar realmente estas fotos?</translation>
    </message>
    <message>
        <source>Bild um 90° nach links drehen</source>
        <translation>Girar la imagen 90° a la izquierda</translation>
    </message>
    <message>
        <source>Bild um 90° nach rechts drehen</source>
        <translation>Girar la imagen 90° a la derecha</translation>
    </message>
    <message>
        <source>Bild um 180° drehen</source>
        <translation>Girar la imagen 180°</translation>
    </message>
</context>
<context>
    <name>PLVPhotoInfoDialogClass</name>
    <message>
        <source>Fotos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Fotos hinzufügen</source>
        <translation>Añadir fotos</translation>
    </message>
    <message>
        <source>Fotos entfernen</source>
        <translation>Quitar fotos</translation>
    </message>
    <message>
        <source>In das Foto zeichnen und schreiben</source>
        <translation>Dibujar y escribir en la foto</translation>
    </message>
    <message>
        <source>Fotogröße</source>
        <translation>Tamaño de foto</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PLVPictureStore</name>
    <message>
        <source>Ein gespeichertes Bild konnte nicht gelesen werden.</source>
        <translation>No se pudo leer una imagen guardada.</translation>
    </message>
</context>
<context>
    <name>PLVPlainTextEditorClass</name>
    <message>
        <source>Text bearbeiten</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PLVPlanEditor</name>
    <message>
        <source>Sie haben kein Objekt ausgewählt.
Sie wählen ein Objekt aus, indem Sie es anklicken.
Sie wählen mehrere Objekte aus, indem Sie sie bei gedrückter Strg-Taste anklicken.
</source>
        <translation>No ha seleccionado ningún objeto.
Seleccione un objeto haciendo clic en él.
Seleccione varios objetos haciendo clic en ellos con la tecla Ctrl pulsada.
</translation>
    </message>
    <message>
        <source>Objekte drehen</source>
        <translation>Girar objetos</translation>
    </message>
    <message>
        <source>Objekt vergrößern</source>
        <translation>Ampliar objeto</translation>
    </message>
    <message>
        <source>Objekt verkleinern</source>
        <translation>Reducir objeto</translation>
    </message>
    <message>
        <source>Farbe ändern</source>
        <translation>Cambiar color</translation>
    </message>
    <message>
        <source>Objektfarbe wählen</source>
        <translation>Elegir color del objeto</translation>
    </message>
    <message>
        <source>Marker austauschen</source>
        <translation>Cambiar marcador</translation>
    </message>
    <message>
        <source>Sie haben keinen Marker ausgewählt.
Sie wählen einen Marker aus, indem Sie ihn anklicken.
Sie wählen mehrere Marker aus, indem Sie sie bei gedrückter Strg-Taste anklicken.
</source>
        <translation>No ha seleccionado ningún marcador.
Seleccione un marcador haciendo clic en él.
Seleccione varios marcadores haciendo clic en ellos con la tecla Ctrl pulsada.
</translation>
    </message>
    <message>
        <source>Sie haben mehrere Marker ausgewählt.
Sollen diese Marker wirklich alle ausgetauscht werden? </source>
        <translation>Ha seleccionado varios marcadores.
¿Desea realmente cambiar todos estos marcadores? </translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>¿Desea descartar los cambios?</translation>
    </message>
</context>
<context>
    <name>PLVPlanEditorClass</name>
    <message>
        <source>Plan bearbeiten</source>
        <translation>Editar plano</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach rechts drehen</source>
        <translation>Girar los objetos seleccionados a la derecha</translation>
    </message>
    <message>
        <source>Selektierte Objekte vergrößern</source>
        <translation>Ampliar los objetos seleccionados</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach links drehen</source>
        <translation>Girar los objetos seleccionados a la izquierda</translation>
    </message>
    <message>
        <source>Farbe ändern</source>
        <translation>Cambiar color</translation>
    </message>
    <message>
        <source>Selektierte Objekte verkleinern</source>
        <translation>Reducir los objetos seleccionados</translation>
    </message>
    <message>
        <source>An Fenstergröße anpassen</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PLVPlanGraphicsView</name>
    <message>
        <source>Marker/Texte löschen</source>
        <translation>Borrar marcadores/textos</translation>
    </message>
    <message>
        <source>Sollen die selektierten Elemente wirklich gelöscht werden?</source>
        <translation>¿Desea realmente borrar los elementos seleccionados?</translation>
    </message>
</context>
<context>
    <name>PLVPlanInfoDialog</name>
    <message>
        <source>Pläne (*.pdf *.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Planos (*.pdf *.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Plan löschen</source>
        <translation>Eliminar plano</translation>
    </message>
    <message>
        <source>Sie haben 1 Plan zum Löschen ausgewählt.
Soll dieser Plan tatsächlich gelöscht werden?</source>
        <translation>Ha seleccionado 1 plano para eliminar.
¿Desea realmente eliminar este plano?</translation>
    </message>
    <message>
        <source>Pläne löschen</source>
        <translation>Eliminar planos</translation>
    </message>
    <message>
        <source>Sie haben %1 Pläne zum Löschen ausgewählt.
Sollen diese Pläne tatsächlich gelöscht werden?</source>
        <translation>Ha seleccionado %1 planos para eliminar.
¿Desea realmente eliminar estos planos?</translation>
    </message>
    <message>
        <source>Der Plan %1 ist einem Mangel zugeordnet.
Wenn Sie den Plan löschen, wird diese Zuordnung aufgehoben. Der Mangel ist dann nicht mehr verortet.

Soll dieser Plan tatsächlich gelöscht werden?</source>
        <translation>El plano %1 está asignado a un defecto.
Si elimina el plano, se anula esta asignación. El defecto ya no estará ubicado.

¿Desea realmente eliminar este plano?</translation>
    </message>
    <message>
        <source>Der Plan %1 ist %2 Mängeln zugeordnet.
Wenn Sie den Plan löschen, werden diese Zuordnungen aufgehoben. Die Mängel sind dann nicht mehr verortet.

Soll dieser Plan tatsächlich gelöscht werden?</source>
        <translation>El plano %1 está asignado a %2 defectos.
Si elimina el plano, se anulan estas asignaciones. Los defectos ya no estarán ubicados.

¿Desea realmente eliminar este plano?</translation>
    </message>
    <message>
        <source>Planauswahl</source>
        <translation>Selección de plano</translation>
    </message>
    <message>
        <source>Wählen Sie zunächst per Mausklick einen Plan aus.</source>
        <translation>Seleccione primero un plano haciendo clic.</translation>
    </message>
    <message>
        <source>Sie haben mehrere Pläne ausgewählt. Wählen Sie nur einen Plan aus.</source>
        <translation>Ha seleccionado varios planos. Seleccione solo un plano.</translation>
    </message>
    <message>
        <source>Plan austauschen</source>
        <translation>Sustituir plano</translation>
    </message>
    <message>
        <source>Dem Mangel ist bereits ein Plan zugeordnet.
Soll dem Mangel tatsächlich ein neuer Plan zugeordnet werden?</source>
        <translation>El defecto ya tiene un plano asignado.
¿Desea realmente asignar un nuevo plano al defecto?</translation>
    </message>
    <message>
        <source>Plan auswählen</source>
        <translation>Seleccionar plano</translation>
    </message>
    <message>
        <source>Fehler Plan Import</source>
        <translation>Error al importar el plano</translation>
    </message>
    <message>
        <source>Der Plan %1 konnte nicht importiert werden.</source>
        <translation>No se pudo importar el plano %1.</translation>
    </message>
    <message>
        <source>Neue Planversion laden</source>
        <translation>Cargar nueva versión del plano</translation>
    </message>
    <message>
        <source>neue Planversion auswählen</source>
        <translation>seleccionar nueva versión del plano</translation>
    </message>
    <message>
        <source>Die neue Planversion wurde erfolgreich importiert.
Sie sollten die Lage der Marker und Texte im Plan an den neuen Planinhalt anpassen.

Soll der Planeditor jetzt geöffnet werden?</source>
        <translation>La nueva versión del plano se importó correctamente.
Debería ajustar la posición de los marcadores y textos al nuevo contenido del plano.

¿Desea abrir ahora el editor de planos?</translation>
    </message>
</context>
<context>
    <name>PLVPlanInfoDialogClass</name>
    <message>
        <source>Pläne</source>
        <translation>Planos</translation>
    </message>
    <message>
        <source>Pläne hinzufügen</source>
        <translation>Añadir planos</translation>
    </message>
    <message>
        <source>Pläne entfernen</source>
        <translation>Quitar planos</translation>
    </message>
    <message>
        <source>Neue Planversion laden</source>
        <translation>Cargar nueva versión del plano</translation>
    </message>
    <message>
        <source>Plangröße</source>
        <translation>Tamaño de plano</translation>
    </message>
    <message>
        <source>Ausgewählten Plan dem Mangel zuordnen</source>
        <translation>Asignar el plano seleccionado al defecto</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PLVPlanInfoEditorClass</name>
    <message>
        <source>Plandaten eingeben</source>
        <translation>Introducir datos del plano</translation>
    </message>
    <message>
        <source>Plan-Name oder Nummer:</source>
        <translation>Nombre o número del plano:</translation>
    </message>
    <message>
        <source>Planindex:</source>
        <translation>Índice del plano:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PLVPrintDefects</name>
    <message>
        <source> Mängelliste.pdf</source>
        <translation> Lista de defectos.pdf</translation>
    </message>
    <message>
        <source>Speichern als PDF-Dokument</source>
        <translation>Guardar como documento PDF</translation>
    </message>
    <message>
        <source>PDF speichern</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert bereits.
Möchten Sie sie ersetzen?</source>
        <translation>El archivo
%1
ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert bereits und kann nicht überschrieben werden.
Überprüfen Sie
- ob die Datei bereits geöffnet ist
- Ihre Schreibrechte für die Datei.</source>
        <translation>El archivo
%1
ya existe y no se puede sobrescribir.
Compruebe
- si el archivo ya está abierto
- sus permisos de escritura para el archivo.</translation>
    </message>
    <message>
        <source>Die PDF-Datei
%1
wurde gespeichert, konnte aber nicht geöffnet werden. Öffnen Sie sie bitte selbst.</source>
        <translation>El archivo PDF
%1
se ha guardado, pero no se ha podido abrir. Ábralo usted mismo.</translation>
    </message>
    <message>
        <source>Die PDF-Datei
%1
konnte nicht geschrieben werden.
Überprüfen Sie Ihre Schreibrechte für den Ordner und den freien Platz auf dem Datenträger.</source>
        <translation>No se ha podido escribir el archivo PDF
%1
Compruebe sus permisos de escritura para la carpeta y el espacio libre en el disco.</translation>
    </message>
    <message>
        <source>Die Mängelliste konnte nicht an den Drucker übergeben werden.</source>
        <translation>No se ha podido enviar la lista de defectos a la impresora.</translation>
    </message>
    <message>
        <source>usw...</source>
        <translation>etc...</translation>
    </message>
    <message>
        <source>Der Druckauftrag wurde abgebrochen.</source>
        <translation>Se canceló el trabajo de impresión.</translation>
    </message>
    <message>
        <source>Der Drucker meldet einen Fehler.</source>
        <translation>La impresora indica un error.</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Der gewählte Seitenbereich liegt hinter der letzten Seite der Mängelliste (Seite %1). Es wurde nichts gedruckt.</source>
        <translation>El intervalo de páginas elegido está después de la última página de la lista de defectos (página %1). No se ha imprimido nada.</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PLVPrintJob</name>
    <message>
        <source>Die Druckdatei konnte im temporären Ordner
%1
nicht vollständig geschrieben werden. Überprüfen Sie den freien Platz auf diesem Datenträger.</source>
        <translation>No se ha podido escribir completo el archivo de impresión en la carpeta temporal
%1
Compruebe el espacio libre en esa unidad.</translation>
    </message>
</context>
<context>
    <name>PLVPrintModeSelectDialog</name>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Mängelliste &amp;kompakt</source>
        <translation>Lista de defectos &amp;compacta</translation>
    </message>
    <message>
        <source>Mängelliste &amp;detailliert</source>
        <translation>Lista de defectos &amp;detallada</translation>
    </message>
    <message>
        <source>Druckformat wählen</source>
        <translation>Elegir formato de impresión</translation>
    </message>
</context>
<context>
    <name>PLVPrintSystem</name>
    <message>
        <source>Der Drucker &quot;%1&quot; nimmt zurzeit keine Aufträge an.</source>
        <translation>La impresora &quot;%1&quot; no acepta trabajos en este momento.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; ist nicht mehr vorhanden.</source>
        <translation>La impresora &quot;%1&quot; ya no existe.</translation>
    </message>
    <message>
        <source>Der Druckdienst (CUPS) ist nicht erreichbar. Bitte prüfen Sie, ob er läuft oder der Druckserver im Netz erreichbar ist, und versuchen Sie es dann erneut.</source>
        <translation>No se puede acceder al servicio de impresión (CUPS). Compruebe que está en funcionamiento o que el servidor de impresión es accesible en la red y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Die Druckbibliothek libcups des Druckdienstes CUPS konnte nicht geladen werden. Bitte installieren Sie CUPS, oder speichern Sie die Liste als PDF-Datei und drucken Sie diese.</source>
        <translation>No se pudo cargar la biblioteca libcups del servicio de impresión CUPS. Instale CUPS, o guarde la lista como archivo PDF e imprímalo.</translation>
    </message>
</context>
<context>
    <name>PLVProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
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
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>Proyecto nuevo</translation>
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
        <translation>error interno</translation>
    </message>
    <message>
        <source>Datenbank-Initialisierung fehlgeschlagen.</source>
        <translation>Ha fallado la inicialización de la base de datos.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Löschen der Datei
%1
 fehlgeschlagen.</source>
        <translation>No se ha podido borrar el archivo
%1
.</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Erfasst am</source>
        <translation>Registrado el</translation>
    </message>
    <message>
        <source>Raum</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>N.º de libro de salas</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Beseitigungsanweisung</source>
        <translation>Instrucción de subsanación</translation>
    </message>
    <message>
        <source>Priorität</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Frist</source>
        <translation>Plazo</translation>
    </message>
    <message>
        <source>1. Nachfrist</source>
        <translation>1.ª prórroga</translation>
    </message>
    <message>
        <source>2. Nachfrist</source>
        <translation>2.ª prórroga</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Minderung</source>
        <translation>Reducción</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Plan-Name oder Nummer</source>
        <translation>Nombre o número del plano</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Gremio</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>C.P.</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Mobil</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Adressenliste</source>
        <translation>Lista de direcciones</translation>
    </message>
    <message>
        <source>Die Nummer des neuen Eintrags konnte nicht vergeben werden.</source>
        <translation>No se ha podido asignar el número de la nueva entrada.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Backup-Datei %1.</source>
        <translation>Error al copiar el archivo de copia de seguridad %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht in %2 umbenannt werden.</source>
        <translation>No se ha podido cambiar el nombre del archivo %1 a %2.</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Depurar base de datos</translation>
    </message>
    <message>
        <source>Die Datenbank wird jetzt bereinigt.
Dieser Vorgang kann für größere Datenbanken mehrere Minuten dauern.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>Ahora se está depurando la base de datos.
En bases de datos grandes, este proceso puede tardar varios minutos.

No interrumpa este proceso ni apague el ordenador.
</translation>
    </message>
    <message>
        <source>SQL Error</source>
        <translation>Error de SQL</translation>
    </message>
    <message>
        <source>Aufgrund eines SQL-Fehlers konnte die Datenbank nicht bereinigt werden.</source>
        <translation>No se ha podido depurar la base de datos debido a un error de SQL.</translation>
    </message>
    <message>
        <source>Beim Speichern des Projekts ist ein Fehler aufgetreten!
Die Datenbank konnte nicht bereinigt werden.
</source>
        <translation>¡Se ha producido un error al guardar el proyecto!
No se ha podido depurar la base de datos.
</translation>
    </message>
    <message>
        <source>Die Datenbank wurde bereinigt, konnte aber nicht gespeichert werden.
Speichern Sie das Projekt unter einem anderen Namen, um die bereinigte Datenbank zu behalten.</source>
        <translation>La base de datos se ha depurado, pero no se ha podido guardar.
Guarde el proyecto con otro nombre para conservar la base de datos depurada.</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
Die Dateigröße wurde von %1 auf %2 reduziert.</source>
        <translation>La base de datos se ha depurado correctamente.
El tamaño del archivo se ha reducido de %1 a %2.</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
</source>
        <translation>La base de datos se ha depurado correctamente.
</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert nicht.</source>
        <translation>El archivo
%1
no existe.</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Die letzte Bearbeitung der Mängel-Datei wurde nicht ordnungsgemäß abgeschlossen.
Der letzte Bearbeitungsstand wird geöffnet. Speichern Sie die Datei, wenn Sie diesen Stand behalten wollen.</source>
        <translation>La última edición del archivo de defectos no se cerró correctamente.
Se abre el último estado de edición. Guarde el archivo si desea conservarlo.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geöffnet werden, da sie mit einer neueren Programmversion erstellt wurde.</source>
        <translation>No se puede abrir el archivo porque se creó con una versión más reciente del programa.</translation>
    </message>
    <message>
        <source>Der Dateiname
%1
ist zu lang: Neben der Projektdatei legt das Programm weitere Dateien an, deren Namen länger sind und in diesem Ordner nicht angelegt werden können.
Verwenden Sie einen kürzeren Dateinamen.</source>
        <translation>El nombre del archivo
%1
es demasiado largo: junto al archivo del proyecto el programa crea otros archivos cuyos nombres son más largos y no se pueden crear en esta carpeta.
Utilice un nombre de archivo más corto.</translation>
    </message>
    <message>
        <source>Die Working Copy Datei konnte nicht erstellt werden.</source>
        <translation>No se ha podido crear el archivo de copia de trabajo.</translation>
    </message>
    <message>
        <source>Datei-Warnung</source>
        <translation>Advertencia de archivo</translation>
    </message>
    <message>
        <source>Sie haben keine Schreibrechte für die Datei %1.
Wenn Sie die Datei speichern wollen, können Sie dies nur unter einem anderen Namen oder in einen anderen Ordner.
Wählen Sie hierzu im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;.</source>
        <translation>No tiene permisos de escritura para el archivo %1.
Si desea guardar el archivo, solo puede hacerlo con otro nombre o en otra carpeta.
Para ello, elija &apos;Guardar como&apos; en el menú &apos;Archivo&apos;.</translation>
    </message>
    <message>
        <source>Tabelle PLV fehlt</source>
        <translation>Falta la tabla PLV</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von
User: %1
Computer: %2
seit dem %3 %4 Uhr.</source>
        <translation>No se ha podido abrir el archivo porque lo está editando
Usuario: %1
Ordenador: %2
desde el %3 a las %4.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist.</source>
        <translation>No se ha podido abrir el archivo porque se está editando.</translation>
    </message>
    <message>
        <source>Datenbank in Bearbeitung</source>
        <translation>Base de datos en uso</translation>
    </message>
    <message>
        <source>Die interne Struktur der Mängel-Datenbank ist beschädigt.
Wenn Sie mit dieser Datenbank weiterarbeiten, drohen Datenverluste!
</source>
        <translation>La estructura interna de la base de datos de defectos está dañada.
¡Si sigue trabajando con esta base de datos, puede perder datos!
</translation>
    </message>
    <message>
        <source>Beschädigte Datenbank-Datei</source>
        <translation>Archivo de base de datos dañado</translation>
    </message>
    <message>
        <source>Es existieren keine Backup-Dateien. Wenn sie über Sicherungskopien dieser Datei verfügen, stellen Sie diese wieder her.
</source>
        <translation>No existen archivos de copia de seguridad. Si dispone de copias de este archivo, restáurelas.
</translation>
    </message>
    <message>
        <source>Die Backup-Dateien sind ebenfalls beschädigt. Wenn sie über Sicherungskopien dieser Datei verfügen, stellen Sie diese wieder her.
</source>
        <translation>Los archivos de copia de seguridad también están dañados. Si dispone de copias de este archivo, restáurelas.
</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Beschädigte Datei öffnen</source>
        <translation>Abrir archivo dañado</translation>
    </message>
    <message>
        <source>Das neueste unbeschädigte Backup stammt vom %1.
Soll dieses Backup wiederhergestellt werden (empfohlen)?</source>
        <translation>La copia de seguridad intacta más reciente es del %1.
¿Desea restaurar esta copia de seguridad (recomendado)?</translation>
    </message>
    <message>
        <source>Backup wiederherstellen</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>Die Datei wurde erfolgreich wiederhergestellt und wird jetzt geöffnet.
Die beschädigte Datei wurde umbenannt in %2.</source>
        <translation>El archivo se ha restaurado correctamente y se abre ahora.
El archivo dañado ha pasado a llamarse %2.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht wiederhegestellt werden.
</source>
        <translation>No se ha podido restaurar el archivo.
</translation>
    </message>
    <message>
        <source>Speicherplatz nicht ausreichend</source>
        <translation>Espacio de almacenamiento insuficiente</translation>
    </message>
    <message>
        <source>Auf dem Laufwerk %1 steht nicht genügend Speicherplatz zur Verfügung, um das Projekt zu öffnen.
Geben Sie mindestens %2 MB Speicherplatz frei und versuchen Sie es erneut.</source>
        <translation>No hay espacio suficiente en la unidad %1 para abrir el proyecto.
Libere al menos %2 MB e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Speicherplatz</source>
        <translation>Espacio de almacenamiento</translation>
    </message>
    <message>
        <source>Sie sollten auf dem Laufwerk %1 Speicherplatz freigeben, da es sonst zu Problemen beim Speichern des Projekts kommen kann.</source>
        <translation>Debería liberar espacio en la unidad %1; de lo contrario, pueden surgir problemas al guardar el proyecto.</translation>
    </message>
    <message>
        <source>Kopieren der Datei
%1
 fehlgeschlagen.</source>
        <translation>No se ha podido copiar el archivo
%1
.</translation>
    </message>
    <message>
        <source>Umbenennen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>No se ha podido cambiar el nombre del archivo de copia de seguridad
%1
.</translation>
    </message>
    <message>
        <source>Löschen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>No se ha podido borrar el archivo de copia de seguridad
%1
.</translation>
    </message>
    <message>
        <source>Der bisherige Stand der Projektdatei wurde stattdessen in
%1
gesichert.</source>
        <translation>En su lugar, el estado anterior del archivo de proyecto se ha guardado en
%1.</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht in eine Backup-Datei umbenannt werden. Das Projekt wurde nicht gespeichert.
Schließen Sie Programme, die die Datei geöffnet haben, und versuchen Sie es erneut.</source>
        <translation>No se ha podido cambiar el nombre del archivo
%1
a un archivo de copia de seguridad. El proyecto no se ha guardado.
Cierre los programas que tengan el archivo abierto e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Working Copy Datei.</source>
        <translation>Error al copiar el archivo de copia de trabajo.</translation>
    </message>
    <message>
        <source>Speicher-Fehler</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Sie können die Datei %1 nicht speichern, da sie keine Schreibrechte besitzen.
Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;,
um die Datei unter einem anderen Namen oder in einen anderen Ordner zu speichern.
</source>
        <translation>No puede guardar el archivo %1 porque no tiene permisos de escritura.
Elija &apos;Guardar como&apos; en el menú &apos;Archivo&apos;
para guardar el archivo con otro nombre o en otra carpeta.
</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht überschrieben werden, da sie in Bearbeitung ist oder ihre letzte Bearbeitung nicht ordnungsgemäß abgeschlossen wurde.
Wählen Sie einen anderen Dateinamen.</source>
        <translation>El archivo
%1
no se puede sobrescribir porque se está editando o su última edición no se cerró correctamente.
Elija otro nombre de archivo.</translation>
    </message>
    <message>
        <source>Dateiname fehlt.</source>
        <translation>Falta el nombre del archivo.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der User Data Datei.</source>
        <translation>Error al copiar el archivo de datos de usuario.</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht wieder geöffnet werden und wurde geschlossen.</source>
        <translation>No se pudo volver a abrir el proyecto y se ha cerrado.</translation>
    </message>
    <message>
        <source>Ihr letzter Bearbeitungsstand ist in der Datei
%1
erhalten.</source>
        <translation>Sus últimos cambios se conservan en el archivo
%1.</translation>
    </message>
    <message>
        <source>Auf dem Ziellaufwerk %1 steht nicht genügend Speicherplatz zur Verfügung, um das Projekt zu speichern.
Geben Sie mindestens %2 MB Speicherplatz frei und versuchen Sie es erneut.</source>
        <translation>No hay espacio suficiente en la unidad de destino %1 para guardar el proyecto.
Libere al menos %2 MB e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Beim Öffnen des gewählten Projekts ist ein Fehler aufgetreten!</source>
        <translation>¡Se ha producido un error al abrir el proyecto seleccionado!</translation>
    </message>
    <message>
        <source>Die User Data Datei
%1
konnte nicht angelegt werden.</source>
        <translation>No se ha podido crear el archivo de datos de usuario
%1.</translation>
    </message>
    <message>
        <source>Im Temp-Ordner
%1
konnte keine Datei für das neue Projekt angelegt werden:
%2</source>
        <translation>No se ha podido crear ningún archivo para el nuevo proyecto en la carpeta temporal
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
        <translation>El último estado de edición del archivo de defectos, que no se guardó, no se ha podido apartar con un nombre nuevo. Para que no se pierda nada, el proyecto no se abre.
Archivo:
%1
Nombre nuevo:
%2
Cierre los programas que tengan este archivo abierto, compruebe que puede cambiar el nombre de archivos en esta carpeta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Die letzte Bearbeitung der Mängel-Datei durch den Benutzer %1 auf dem Computer %2 vom %3 %4 Uhr wurde nicht ordnungsgemäß abgeschlossen und nicht gespeichert.</source>
        <translation>La última edición del archivo de defectos por el usuario %1 en el ordenador %2 el %3 a las %4 no se cerró correctamente y no se guardó.</translation>
    </message>
    <message>
        <source>Die letzte Bearbeitung der Mängel-Datei durch den Benutzer %1 auf dem Computer %2 wurde nicht ordnungsgemäß abgeschlossen und nicht gespeichert.</source>
        <translation>La última edición del archivo de defectos por el usuario %1 en el ordenador %2 no se cerró correctamente y no se guardó.</translation>
    </message>
    <message>
        <source>Die letzte Bearbeitung der Mängel-Datei wurde nicht ordnungsgemäß abgeschlossen und nicht gespeichert. Von wem sie stammt, ist nicht bekannt.</source>
        <translation>La última edición del archivo de defectos no se cerró correctamente y no se guardó. No se sabe quién la realizó.</translation>
    </message>
    <message>
        <source>Dieser Bearbeitungsstand ist beschädigt. Er wurde in der Datei
%1
abgelegt. Sie können versuchen, diese Datei als Projekt zu öffnen, um noch lesbare Daten daraus zu übernehmen.
Die Projektdatei wird ohne diesen Stand geöffnet.</source>
        <translation>Este estado de edición está dañado. Se ha conservado en el siguiente archivo, que puede intentar abrir como proyecto para recuperar los datos que aún se puedan leer:
%1
El archivo de proyecto se abre sin este estado.</translation>
    </message>
    <message>
        <source>Dieser Bearbeitungsstand wurde in der Datei
%1
abgelegt. Sie können diese Datei als Projekt öffnen.
Die Projektdatei wird ohne diesen Stand geöffnet.</source>
        <translation>Este estado de edición se ha conservado en el siguiente archivo, que puede abrir como proyecto:
%1
El archivo de proyecto se abre sin este estado.</translation>
    </message>
</context>
<context>
    <name>PLVSettingsImageSizeDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Standardeinstellung</source>
        <translation>Configuración predeterminada</translation>
    </message>
    <message>
        <source>Bildgröße Pläne</source>
        <translation>Tamaño de imagen de los planos</translation>
    </message>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Tamaño de imagen de las fotos</translation>
    </message>
    <message>
        <source>Pläne komprimieren auf:</source>
        <translation>Comprimir planos a:</translation>
    </message>
    <message>
        <source>Fotos komprimieren auf:</source>
        <translation>Comprimir fotos a:</translation>
    </message>
    <message>
        <source>Pläne</source>
        <translation>planos</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>fotos</translation>
    </message>
    <message>
        <source>Hier können Sie festlegen auf welche Pixelanzahl große %1 komprimiert werden sollen.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
Die Komprimierung erfolgt nur für neu hinzugefügte %2.</source>
        <translation>Aquí puede fijar a cuántos píxeles se comprimen los %1 grandes.
Valores más altos aumentan tanto la calidad de imagen como el tamaño del archivo.
La compresión solo se aplica a los %2 añadidos a partir de ahora.</translation>
    </message>
    <message>
        <source>Plangröße</source>
        <translation>Tamaño de plano</translation>
    </message>
    <message>
        <source>Fotogröße</source>
        <translation>Tamaño de foto</translation>
    </message>
    <message>
        <source>Es wird daher empfohlen, ein Backup der Datei mit der bisherigen Auflösung zu erstellen.&lt;/p&gt;</source>
        <translation>Por ello se recomienda crear una copia de seguridad del archivo con la resolución actual.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Backup der Datei mit bisheriger Auflösung erstellen</source>
        <translation>Crear copia de seguridad del archivo con la resolución actual</translation>
    </message>
    <message>
        <source>Bestehende Pläne verkleinern</source>
        <translation>Reducir planos existentes</translation>
    </message>
    <message>
        <source>Bestehende Fotos verkleinern</source>
        <translation>Reducir fotos existentes</translation>
    </message>
    <message>
        <source>Die Pläne werden bearbeitet.</source>
        <translation>Se están procesando los planos.</translation>
    </message>
    <message>
        <source>Die Fotos werden bearbeitet.</source>
        <translation>Se están procesando las fotos.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die Backup-Datei %1 konnte nicht erstellt werden.</source>
        <translation>No se pudo crear el archivo de copia de seguridad %1.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten.
Die Größe der bestehenden Pläne konnte nicht geändert werden.</source>
        <translation>Se ha producido un error.
No se pudo cambiar el tamaño de los planos existentes.</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten.
Die Größe der bestehenden Fotos konnte nicht geändert werden.</source>
        <translation>Se ha producido un error.
No se pudo cambiar el tamaño de las fotos existentes.</translation>
    </message>
    <message>
        <source>Die Größe der bestehenden Pläne wurde erfolgreich geändert.
Die Backup-Datei %1 wurde erstellt.</source>
        <translation>El tamaño de los planos existentes se cambió correctamente.
Se creó el archivo de copia de seguridad %1.</translation>
    </message>
    <message>
        <source>Die Größe der bestehenden Fotos wurde erfolgreich geändert.
Die Backup-Datei %1 wurde erstellt.</source>
        <translation>El tamaño de las fotos existentes se cambió correctamente.
Se creó el archivo de copia de seguridad %1.</translation>
    </message>
    <message>
        <source>Die Größe der bestehenden Pläne wurde erfolgreich geändert.</source>
        <translation>El tamaño de los planos existentes se cambió correctamente.</translation>
    </message>
    <message>
        <source>Die Größe der bestehenden Fotos wurde erfolgreich geändert.</source>
        <translation>El tamaño de las fotos existentes se cambió correctamente.</translation>
    </message>
    <message>
        <source>

Klicken Sie im Hauptfenster auf &apos;Datei-&gt;Datenbank bereinigen&apos;, um die Dateigröße zu reduzieren.</source>
        <translation>

Haga clic en &apos;Archivo-&gt;Compactar base de datos&apos; en la ventana principal para reducir el tamaño del archivo.</translation>
    </message>
    <message numerus="yes">
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;Sie haben die Größe für den Import von Plänen reduziert.&lt;/p&gt;%n bestehende Pläne sind größer als die aktuelle Einstellung. Sollen diese Pläne verkleinert werden?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Achtung: &lt;br&gt;Dieser Vorgang kann nicht rückgängig gemacht werden. &lt;/span&gt;</source>
        <translation>
            <numerusform>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;Ha reducido el tamaño para importar planos.&lt;/p&gt;%n plano existente es mayor que la configuración actual. ¿Desea reducir este plano?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Atención: &lt;br&gt;Esta operación no se puede deshacer. &lt;/span&gt;</numerusform>
            <numerusform>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;Ha reducido el tamaño para importar planos.&lt;/p&gt;%n planos existentes son mayores que la configuración actual. ¿Desea reducir estos planos?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Atención: &lt;br&gt;Esta operación no se puede deshacer. &lt;/span&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;Sie haben die Größe für den Import von Fotos reduziert.&lt;/p&gt;%n bestehende Fotos sind größer als die aktuelle Einstellung. Sollen diese Fotos verkleinert werden?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Achtung: &lt;br&gt;Dieser Vorgang kann nicht rückgängig gemacht werden. &lt;/span&gt;</source>
        <translation>
            <numerusform>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;Ha reducido el tamaño para importar fotos.&lt;/p&gt;%n foto existente es mayor que la configuración actual. ¿Desea reducir esta foto?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Atención: &lt;br&gt;Esta operación no se puede deshacer. &lt;/span&gt;</numerusform>
            <numerusform>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;Ha reducido el tamaño para importar fotos.&lt;/p&gt;%n fotos existentes son mayores que la configuración actual. ¿Desea reducir estas fotos?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Atención: &lt;br&gt;Esta operación no se puede deshacer. &lt;/span&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Es ist sind Fehler aufgetreten.
Die Größe von %n bestehenden Pläne konnte nicht geändert werden.</source>
        <translation>
            <numerusform>Se ha producido un error.
No se pudo cambiar el tamaño de %n plano existente.</numerusform>
            <numerusform>Se han producido errores.
No se pudo cambiar el tamaño de %n planos existentes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Es ist sind Fehler aufgetreten.
Die Größe von %n bestehenden Fotos konnte nicht geändert werden.</source>
        <translation>
            <numerusform>Se ha producido un error.
No se pudo cambiar el tamaño de %n foto existente.</numerusform>
            <numerusform>Se han producido errores.
No se pudo cambiar el tamaño de %n fotos existentes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bestehende Pläne wurden verkleinert.</source>
        <translation>
            <numerusform>Se redujo %n plano existente.</numerusform>
            <numerusform>Se redujeron %n planos existentes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bestehende Fotos wurden verkleinert.</source>
        <translation>
            <numerusform>Se redujo %n foto existente.</numerusform>
            <numerusform>Se redujeron %n fotos existentes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Backup-Datei %1 wurde erstellt.</source>
        <translation>Se creó el archivo de copia de seguridad %1.</translation>
    </message>
    <message>
        <source>Die bestehenden Pläne wurden nicht verkleinert.</source>
        <translation>Los planos existentes no se han reducido.</translation>
    </message>
    <message>
        <source>Die bestehenden Fotos wurden nicht verkleinert.</source>
        <translation>Las fotos existentes no se han reducido.</translation>
    </message>
</context>
<context>
    <name>PLVShortHelpDialog</name>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Anleitung für den Datenimport aus einem Velbrin</source>
        <translation>Guía para la importación de datos desde un Velbrin</translation>
    </message>
    <message>
        <source>Anleitung für den Datenimport von einem Mobilgerät</source>
        <translation>Guía para la importación de datos desde un dispositivo móvil</translation>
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
        <translation>Importación de datos desde Velbrin para PC y Mac

En la importación de datos a Plenvo, Velbrin sirve como fuente de datos. Los defectos, las fotos de los defectos y las empresas se importan de Velbrin a Plenvo. Sin embargo, no se exporta ningún dato de vuelta a Velbrin.

Requisitos:

 1. Cree un Velbrin en el que registre los defectos.
     Asegúrese de asignar las fotos de los defectos a un defecto; de lo contrario no 
     se importarán a Plenvo.

 2. Puede sincronizar el Velbrin con un dispositivo móvil para registrar los defectos en la obra
     con mayor facilidad.

 3. A continuación, cree un proyecto de Plenvo y guárdelo.

Importación de datos desde Velbrin:

  1. En el menú &quot;Importación de datos&quot;, elija la opción &quot;Importar defectos y empresas de un Velbrin&quot;.

  2. En el diálogo de archivos, elija el archivo Velbrin del que desea importar los datos.
      El Velbrin queda vinculado de forma permanente al proyecto de Plenvo.

  3. En el mensaje siguiente puede activar la importación automática. 
      En ese caso, la importación se inicia cada vez que se abre el proyecto.

  4. Los defectos, las fotos de los defectos y las empresas se importan de Velbrin a Plenvo.

  5. Guarde el proyecto.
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
        <translation>Importación de datos desde un dispositivo móvil

Puede registrar defectos, fotos de defectos y empresas con un smartphone o una tableta e importarlos a Plenvo.

Utilice esta función solo si NO desea llevar un Velbrin.

Smartphone / tableta

 1. Instale la aplicación gratuita Zorvane Velbrin desde Play Store (Android)
     o App Store (iOS) en su dispositivo móvil.

 2. Inicie la aplicación y cree un Velbrin.

 3. Toque el menú lateral, &quot;Velbrins&quot; y la rueda dentada junto al nuevo Velbrin.
     Elija el modo de importación y exportación (solo Android).

 4. Informes de obra
     Cree un nuevo informe de obra para cada inspección, ya que la fecha del informe se utiliza como fecha de registro 
     de los defectos.

 5. Registrar defectos
     Toque el menú lateral, &quot;Informes de obra&quot; y, en el informe, &quot;Defectos&quot;.
     Registre los defectos y sus datos.
     En este punto también puede registrar y asignar datos de empresas.

 6. Tomar fotos de defectos y asignarlas a un defecto
     Asegúrese de asignar las fotos de los defectos a un defecto; de lo contrario no se
     importarán a Plenvo.
     Toque el símbolo de la cámara, tome la foto y, después de guardarla, ábrala
     tocándola. En el campo &quot;Descripción del defecto&quot; puede registrar un nuevo defecto introduciendo un texto,
     al que se asignará la foto, o tocar la flecha para elegir un
     defecto existente para la asignación.

 7. Exportar datos
     En la aplicación, toque el menú lateral y después &quot;Sincronización&quot;.
     Elija el método de sincronización que desee y transfiera el archivo
     al ordenador.

Importar defectos a Plenvo

 1. En el menú &quot;Importación de datos&quot;, elija la opción &quot;Importar defectos y empresas de la aplicación Zorvane&quot;.

 2. Haga clic en &quot;Importar archivo&quot;.

 3. En el diálogo de archivos, elija el archivo Velbrin (.vb2) que exportó con la aplicación Velbrin.

 4. Guarde el proyecto.
</translation>
    </message>
</context>
<context>
    <name>PLVSpellCheckerCompleterTextEdit</name>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Corrección ortográfica</translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung ist beendet.</source>
        <translation>La corrección ortográfica ha finalizado.</translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung konnte keinen Fehler finden.</source>
        <translation>La corrección ortográfica no ha encontrado ningún error.</translation>
    </message>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Añadir al diccionario</translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation>Revisar la ortografía</translation>
    </message>
</context>
<context>
    <name>PLVSpellCheckerDialog</name>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Corrección ortográfica</translation>
    </message>
    <message>
        <source>Nicht im Wörterbuch:  </source>
        <translation>No está en el diccionario:  </translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ersetzen durch:</source>
        <translation>Sustituir por:</translation>
    </message>
    <message>
        <source>Vorschläge:</source>
        <translation>Sugerencias:</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Alle ignorieren</source>
        <translation>Omitir todas</translation>
    </message>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Añadir al diccionario</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Alle ändern</source>
        <translation>Cambiar todas</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Es wurde kein Ersatz eingegeben.
Soll das Wort &quot;%1&quot; gelöscht werden?</source>
        <translation>No se ha introducido ningún sustituto.
¿Desea borrar la palabra &quot;%1&quot;?</translation>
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
        <translation>Defectos</translation>
    </message>
    <message>
        <source>Pläne</source>
        <translation>Planos</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Mail-Addresslisten</source>
        <translation>Listas de direcciones de correo</translation>
    </message>
    <message>
        <source>Firmen</source>
        <translation>Empresas</translation>
    </message>
    <message>
        <source>Mail-Addressen</source>
        <translation>Direcciones de correo</translation>
    </message>
    <message>
        <source> - mit Minderung</source>
        <translation> - con reducción</translation>
    </message>
    <message>
        <source>Standardstatus</source>
        <translation>Estado estándar</translation>
    </message>
    <message>
        <source>Benutzerstatus</source>
        <translation>Estado de usuario</translation>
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
        <translation>No puede ajustar el color de las zonas grises de los marcadores.
Estas zonas se muestran en el plano con el color de estado del defecto.
Puede ajustar los colores de estado en el diálogo de estados (Configuración-&gt;Estado).
El marcador del defecto seleccionado se señala en el plano con líneas/bordes rojos.
</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Configuración de fábrica</translation>
    </message>
    <message>
        <source>Markerfarbe wählen</source>
        <translation>Elegir color del marcador</translation>
    </message>
</context>
<context>
    <name>PLVStandardMarkerDialogClass</name>
    <message>
        <source>Standardmarker bearbeiten</source>
        <translation>Editar marcador estándar</translation>
    </message>
    <message>
        <source>Standardmarker</source>
        <translation>Marcador estándar</translation>
    </message>
    <message>
        <source>Markerfarbe</source>
        <translation>Color del marcador</translation>
    </message>
</context>
<context>
    <name>PLVStatusDialog</name>
    <message>
        <source>Statusfarbe wählen</source>
        <translation>Elegir el color del estado</translation>
    </message>
    <message>
        <source>Benutzerstatus löschen</source>
        <translation>Eliminar estados de usuario</translation>
    </message>
    <message>
        <source>Wenn Sie einen Status löschen, der bereits Mängeln zugeordnet ist, verlieren diese Mängel ihren Status!
Wollen Sie wirklich alle Benutzerstatus löschen?</source>
        <translation>Si elimina un estado que ya está asignado a defectos, ¡estos defectos perderán su estado!
¿Realmente desea eliminar todos los estados de usuario?</translation>
    </message>
    <message>
        <source>Standard Status wiederherstellen</source>
        <translation>Restablecer los estados estándar</translation>
    </message>
    <message>
        <source>Die Standard Status werden auf die Werkseinstellungen zurückgesetzt.</source>
        <translation>Los estados estándar se restablecerán a la configuración de fábrica.</translation>
    </message>
</context>
<context>
    <name>PLVStatusDialogClass</name>
    <message>
        <source>Statusverwaltung</source>
        <translation>Gestión de estados</translation>
    </message>
    <message>
        <source>Werkseinstellung</source>
        <translation>Configuración de fábrica</translation>
    </message>
    <message>
        <source>Alle User-Status entfernen</source>
        <translation>Eliminar todos los estados de usuario</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PLVTableView</name>
    <message>
        <source>Doppelklick für neue Zeile</source>
        <translation>Doble clic para una fila nueva</translation>
    </message>
    <message>
        <source>Status löschen</source>
        <translation>Borrar estado</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Quitar entrada</translation>
    </message>
    <message>
        <source>Wenn Sie einen Status löschen, der bereits Mängeln zugeordnet ist, verlieren diese Mängel ihren Status!
Soll der gewählte Status tatsächlich gelöscht werden?</source>
        <translation>Si borra un estado que ya está asignado a defectos, esos defectos perderán su estado.
¿Desea realmente borrar el estado seleccionado?</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>¿Desea realmente quitar la entrada seleccionada?</translation>
    </message>
</context>
<context>
    <name>PLVTextEditor</name>
    <message>
        <source>Text eingeben</source>
        <translation>Introducir texto</translation>
    </message>
    <message>
        <source>Text bearbeiten</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Symbol erstellen</source>
        <translation>Crear símbolo</translation>
    </message>
    <message>
        <source>Standardeinstellungen Plantexte</source>
        <translation>Configuración predeterminada de los textos del plano</translation>
    </message>
    <message>
        <source>Legen Sie die Standardeinstellungen für die automatisch im Plan erzeugten Mängeltexte fest. Sie können einzelne Texte im Plan ändern, indem Sie im Planeditor einen Doppelklick auf den Text ausführen. Den Planeditor öffnen Sie, indem Sie den Mangel in der Tabelle auswählen und einen Doppelklick auf den Plan ausführen.
</source>
        <translation>Defina la configuración predeterminada de los textos de defectos que se crean automáticamente en el plano. Puede modificar textos concretos del plano haciendo doble clic en el texto en el editor de planos. Para abrir el editor de planos, seleccione el defecto en la tabla y haga doble clic en el plano.
</translation>
    </message>
    <message>
        <source>0001: Mangelbeschreibung</source>
        <translation>0001: Descripción del defecto</translation>
    </message>
    <message>
        <source>Textfarbe wählen</source>
        <translation>Elegir color del texto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Sie haben den kompletten Text gelöscht.
Das Textelement im Plan wird dann ebenfalls gelöscht.
Wenn Sie den Planeditor verlassen und für diesen Mangel erneut aufrufen, wird automatisch ein neues Textelement mit der Mangelbeschreibung erzeugt.

Wollen Sie das Textelement im Plan wirklich löschen?</source>
        <translation>Ha borrado todo el texto.
El elemento de texto del plano también se borrará.
Cuando salga del editor de planos y vuelva a abrirlo para este defecto, se creará automáticamente un nuevo elemento de texto con la descripción del defecto.

¿Desea realmente borrar el elemento de texto del plano?</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation>¿Desea realmente descartar los cambios?</translation>
    </message>
</context>
<context>
    <name>PLVTextInputDialogClass</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PLVTransactionBracket</name>
    <message>
        <source>Die Datenbank hat den Vorgang nach einem Schreibfehler abgebrochen.</source>
        <translation>La base de datos canceló la operación tras un error de escritura.</translation>
    </message>
</context>
<context>
    <name>PLVUpdateCheckCommand</name>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;vercheck.exe&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>No se puede realizar la comprobación de actualizaciones,
ya que el archivo &apos;vercheck.exe&apos; no existe en la carpeta
%1.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;vercheck&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>No se puede realizar la comprobación de actualizaciones,
ya que el archivo &apos;vercheck&apos; no existe en la carpeta
%1.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;config.txt&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>No se puede realizar la comprobación de actualizaciones,
ya que el archivo &apos;config.txt&apos; no existe en la carpeta
%1.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;versions.txt&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>No se puede realizar la comprobación de actualizaciones,
ya que el archivo &apos;versions.txt&apos; no existe en la carpeta
%1.</translation>
    </message>
    <message>
        <source>Update Test</source>
        <translation>Prueba de actualizaciones</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates ist eine Internetverbindung erforderlich.
Bitte stellen Sie die Verbindung her und versuchen Sie es anschließend erneut.</source>
        <translation>La comprobación de actualizaciones requiere una conexión a Internet.
Establezca la conexión y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Der Updateserver ist nicht erreichbar.
Bitte versuchen sie es später erneut.</source>
        <translation>No se puede acceder al servidor de actualizaciones.
Vuelva a intentarlo más tarde.</translation>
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
        <translation>La empresa

Gremio: %1
Nombre: %2
Apellidos: %3
Empresa: %4
Calle: %5
C.P.: %6
Ciudad: %7
Teléfono: %8
Fax: %9
Móvil: %10
Correo electrónico: %11

se ha eliminado en Plenvo.
¿Desea importar esta empresa de nuevo?
</translation>
    </message>
    <message>
        <source>Alle weiteren gelöschten Firmen genauso behandeln</source>
        <translation>Tratar igual todas las demás empresas eliminadas</translation>
    </message>
    <message>
        <source>Firma erneut importieren</source>
        <translation>Volver a importar la empresa</translation>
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
        <translation>La empresa

Gremio: %1
Nombre: %2
Apellidos: %3
Empresa: %4
Calle: %5
C.P.: %6
Ciudad: %7
Teléfono: %8
Fax: %9
Móvil: %10
Correo electrónico: %11

se ha eliminado en el Velbrin.
¿Desea eliminar esta empresa también en Plenvo?
</translation>
    </message>
    <message>
        <source>Firma im Plenvo löschen</source>
        <translation>Eliminar la empresa en Plenvo</translation>
    </message>
    <message>
        <source>Firmendaten werden importiert ...</source>
        <translation>Importando los datos de empresas ...</translation>
    </message>
    <message>
        <source>Mängel werden importiert ...</source>
        <translation>Importando los defectos ...</translation>
    </message>
    <message>
        <source>Datenbank wird aktualisiert ...</source>
        <translation>Actualizando la base de datos ...</translation>
    </message>
    <message>
        <source>Datenimport aus dem Velbrin</source>
        <translation>Importación de datos del Velbrin</translation>
    </message>
    <message>
        <source>Ein Datensatz konnte nicht in das Projekt geschrieben werden.</source>
        <translation>No se ha podido escribir un registro en el proyecto.</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Zum Projekt gehöriges Velbrin auswählen</source>
        <translation>Seleccionar el Velbrin del proyecto</translation>
    </message>
    <message>
        <source>Velbrins (*.vb2)</source>
        <translation>Archivos de Velbrin (*.vb2)</translation>
    </message>
    <message>
        <source>Die Velbrin-Datei ist im Velbrin-Programm zur Bearbeitung geöffnet.
Speichern Sie Ihre Änderungen im Velbrin-Programm, bevor Sie fortfahren.
Während des Import-Vorgangs ist kein Speichern des Velbrins möglich!</source>
        <translation>El archivo Velbrin está abierto para su edición en el programa Velbrin.
Guarde sus cambios en el programa Velbrin antes de continuar.
¡Mientras dure la importación no es posible guardar el Velbrin!</translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Import abbrechen</source>
        <translation>Cancelar la importación</translation>
    </message>
    <message>
        <source>Die Velbrin-Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von
User: %1
Computer: %2.</source>
        <translation>No se ha podido abrir el archivo Velbrin porque lo está editando
Usuario: %1
Ordenador: %2.</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Zu der Velbrindatei existiert die Vorgängerdatei
%1
.Sollen die Daten dieser Vorgängerdatei ebenfalls importiert werden?
</source>
        <translation>El archivo Velbrin tiene el archivo anterior
%1
¿Desea importar también los datos de este archivo anterior?
</translation>
    </message>
    <message>
        <source>Daten aus Vorgängerdatei importieren</source>
        <translation>Importar los datos del archivo anterior</translation>
    </message>
    <message>
        <source>Die Vorgängerdatenbank konnte nicht geöffnet werden.
Es werden nur die Daten der Folgesatei importiert.

</source>
        <translation>No se ha podido abrir la base de datos anterior.
Solo se importarán los datos del archivo siguiente.

</translation>
    </message>
    <message>
        <source>Velbrin Folgedatei gefunden</source>
        <translation>Archivo siguiente del Velbrin encontrado</translation>
    </message>
    <message>
        <source>Für das mit dem Plenvo Projekt verknüpfte Velbrin wurde seit dem letzten Import eine Folgedatei angelegt.
Das Plenvo Projekt wird jetzt mit dieser Folgedatei verknüpft.
Im Anschluss werden die Daten der Folgedatei importiert.
Ein Import von Daten aus der Ursprungsdatei des Velbrins ist dann nicht mehr möglich.</source>
        <translation>Desde la última importación se ha creado un archivo siguiente para el Velbrin vinculado al proyecto Plenvo.
El proyecto Plenvo se vinculará ahora con este archivo siguiente.
A continuación se importarán los datos del archivo siguiente.
Después ya no será posible importar datos del archivo original del Velbrin.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ohne Titel</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>&apos;Ohne Datum&apos;</source>
        <translation>&apos;Sin fecha&apos;</translation>
    </message>
    <message>
        <source>Das Foto &quot;%1&quot; vom %2 wurde im Velbrin aus dem Mangel entfernt.
Soll dieses Foto im Plenvo ebenfalls entfernt werden?
</source>
        <translation>La foto &quot;%1&quot; del %2 se ha quitado del defecto en el Velbrin.
¿Desea quitar esta foto también en Plenvo?
</translation>
    </message>
    <message>
        <source>Alle weiteren im Velbrin gelöschten Fotos genauso behandeln</source>
        <translation>Tratar igual todas las demás fotos eliminadas en el Velbrin</translation>
    </message>
    <message>
        <source>Foto im Plenvo entfernen</source>
        <translation>Quitar la foto en Plenvo</translation>
    </message>
    <message>
        <source>Das Foto &quot;%1&quot; vom %2 wurde im Plenvo gelöscht.
Soll dieses Foto erneut importiert werden?
</source>
        <translation>La foto &quot;%1&quot; del %2 se ha eliminado en Plenvo.
¿Desea importar esta foto de nuevo?
</translation>
    </message>
    <message>
        <source>Alle weiteren gelöschten Fotos genauso behandeln</source>
        <translation>Tratar igual todas las demás fotos eliminadas</translation>
    </message>
    <message>
        <source>Foto erneut importieren</source>
        <translation>Volver a importar la foto</translation>
    </message>
    <message>
        <source>Mangel %1 von %2</source>
        <translation>Defecto %1 de %2</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>Proyecto nuevo</translation>
    </message>
    <message>
        <source>Das Projekt wurde noch nicht gespeichert.
Sie müssen das Projekt vor dem Import speichern.</source>
        <translation>El proyecto todavía no se ha guardado.
Debe guardar el proyecto antes de la importación.</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Plenvo Projekt (*.plp)</source>
        <translation>Proyecto Plenvo (*.plp)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Beim Speichern des Projekts ist ein Fehler aufgetreten!</source>
        <translation>¡Se produjo un error al guardar el proyecto!</translation>
    </message>
    <message>
        <source>Das Projekt wurde geändert.
Vor dem Datenimport werden die Änderungen gespeichert.
</source>
        <translation>El proyecto ha sido modificado.
Antes de la importación de datos se guardarán los cambios.
</translation>
    </message>
    <message>
        <source>Speichern und Starten des Imports</source>
        <translation>Guardar e iniciar la importación</translation>
    </message>
    <message>
        <source>Beim Speichern des Projekts ist ein Fehler aufgetreten!
Der Import konnte nicht durchgeführt werden.
</source>
        <translation>¡Se produjo un error al guardar el proyecto!
No se pudo realizar la importación.
</translation>
    </message>
    <message>
        <source>Das Projekt ist bereits mit dem Velbrin
%1
verknüpft.
Statt eines erneuten ersten Imports werden die Daten aus diesem Velbrin aktualisiert.</source>
        <translation>El proyecto ya está vinculado con el Velbrin
%1
En lugar de una segunda importación inicial se actualizarán los datos de este Velbrin.</translation>
    </message>
    <message>
        <source>
Es werden alle Mängel und Firmen aus dem Velbrin %1 importiert.

Wenn Sie einen automatischen Import aus dem Velbrin bei jedem Öffnen des Projekts wünschen,
setzen Sie unten das entsprechende Häkchen.

</source>
        <translation>
Se importarán todos los defectos y empresas del Velbrin %1.

Si desea una importación automática del Velbrin cada vez que se abra el proyecto,
marque la casilla correspondiente abajo.

</translation>
    </message>
    <message>
        <source>Es wurden %1 %2 und %3 %4 mit %5 %6 importiert.</source>
        <translation>Se importaron %1 %2 y %3 %4 con %5 %6.</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>empresa</translation>
    </message>
    <message>
        <source>Firmen</source>
        <translation>empresas</translation>
    </message>
    <message>
        <source>Mangel</source>
        <translation>defecto</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>defectos</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>foto</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>fotos</translation>
    </message>
    <message>
        <source>

Klicken Sie auf &apos;OK&apos;, um die importierten Daten zu speichern und im Anschluss die Folgedatei des Velbrins zu importieren.</source>
        <translation>

Haga clic en &apos;Aceptar&apos; para guardar los datos importados y a continuación importar el archivo sucesor del Velbrin.</translation>
    </message>
    <message>
        <source>Jetzt speichern</source>
        <translation>Guardar ahora</translation>
    </message>
    <message>
        <source>Später speichern</source>
        <translation>Guardar más tarde</translation>
    </message>
    <message>
        <source>Der Bericht %1 wurde im Velbrin gelöscht.
Sollen die Mängel dieses Berichts im Plenvo gelöscht werden?
</source>
        <translation>El informe %1 se eliminó en el Velbrin.
¿Desea eliminar los defectos de este informe en Plenvo?
</translation>
    </message>
    <message>
        <source>Alle weiteren im Velbrin gelöschten Berichte genauso behandeln</source>
        <translation>Tratar igual todos los demás informes eliminados en el Velbrin</translation>
    </message>
    <message>
        <source>Mängel im Plenvo löschen</source>
        <translation>Eliminar defectos en Plenvo</translation>
    </message>
    <message>
        <source>Der Mangel %1 wurde im Velbrin gelöscht.
Soll dieser Mangel im Plenvo ebenfalls gelöscht werden?
</source>
        <translation>El defecto %1 se eliminó en el Velbrin.
¿Desea eliminar también este defecto en Plenvo?
</translation>
    </message>
    <message>
        <source>Alle weiteren im Velbrin gelöschten Mängel genauso behandeln</source>
        <translation>Tratar igual todos los demás defectos eliminados en el Velbrin</translation>
    </message>
    <message>
        <source>Mangel im Plenvo löschen</source>
        <translation>Eliminar defecto en Plenvo</translation>
    </message>
    <message>
        <source>Der Mangel %1 wurde im Plenvo gelöscht.
Soll dieser Mangel erneut importiert werden?
</source>
        <translation>El defecto %1 se eliminó en Plenvo.
¿Desea importar de nuevo este defecto?
</translation>
    </message>
    <message>
        <source>Alle weiteren gelöschten Mängel genauso behandeln</source>
        <translation>Tratar igual todos los demás defectos eliminados</translation>
    </message>
    <message>
        <source>Mangel erneut importieren</source>
        <translation>Importar de nuevo el defecto</translation>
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
Se actualizarán los defectos y empresas del Velbrin:

- los defectos / empresas nuevos se incorporan a Plenvo
- los cambios en defectos / empresas se incorporan a Plenvo 
  si el registro afectado no se ha modificado en Plenvo
- los defectos / empresas eliminados en el Velbrin pueden eliminarse en Plenvo
- los defectos / empresas eliminados en Plenvo pueden importarse de nuevo
</translation>
    </message>
    <message>
        <source>Nur neue Mängel und Firmen importieren</source>
        <translation>Importar solo defectos y empresas nuevos</translation>
    </message>
    <message>
        <source>Beim Schreiben in das Projekt ist ein Fehler aufgetreten:
%1

Die Daten aus dem Velbrin wurden nicht in das Projekt übernommen; das Projekt ist so geblieben, wie es vor dem Import war.</source>
        <translation>Se produjo un error al escribir en el proyecto:
%1

Los datos del Velbrin no se incorporaron al proyecto; el proyecto ha quedado como estaba antes de la importación.</translation>
    </message>
    <message>
        <source>Beim Schreiben in das Projekt ist ein Fehler aufgetreten:
%1

Die Daten aus dem Velbrin konnten nicht vollständig zurückgenommen werden; ein Teil davon kann im Projekt geblieben sein. Schließen Sie das Projekt ohne zu speichern, um zum zuletzt gespeicherten Stand zurückzukehren.</source>
        <translation>Se produjo un error al escribir en el proyecto:
%1

Los datos del Velbrin no se pudieron retirar por completo; una parte de ellos puede haber quedado en el proyecto. Cierre el proyecto sin guardar para volver al último estado guardado.</translation>
    </message>
    <message>
        <source>Die Daten wurden aktualisiert.</source>
        <translation>Los datos se han actualizado.</translation>
    </message>
    <message>
        <source>

Folgende Mängel wurden nicht aktualisiert, da sie bereits im Plenvo geändert wurden:

</source>
        <translation>

Los siguientes defectos no se actualizaron porque ya se habían modificado en Plenvo:

</translation>
    </message>
    <message>
        <source>Mangel </source>
        <translation>Defecto </translation>
    </message>
    <message>
        <source>
Folgende Firmen wurden nicht aktualisiert, da sie bereits im Plenvo geändert wurden:

</source>
        <translation>
Las siguientes empresas no se actualizaron porque ya se habían modificado en Plenvo:

</translation>
    </message>
    <message>
        <source>
1 Foto wurde nicht aktualisiert, da es bereits im Plenvo geändert wurde.
</source>
        <translation>
1 foto no se actualizó porque ya se había modificado en Plenvo.
</translation>
    </message>
    <message>
        <source>
%1 Fotos wurden nicht aktualisiert, da sie bereits im Plenvo geändert wurden.
</source>
        <translation>
%1 fotos no se actualizaron porque ya se habían modificado en Plenvo.
</translation>
    </message>
    <message>
        <source>Zu diesem Projekt ist kein zugehöriges Velbrin gespeichert.
Bitte wählen Sie im folgenden Dateidialog das Velbrin aus.
</source>
        <translation>Para este proyecto no hay ningún Velbrin guardado.
Elija el Velbrin en el siguiente diálogo de archivos.
</translation>
    </message>
    <message>
        <source>Die Velbrin-Datei %1 existiert nicht.
Bitte wählen Sie im folgenden Dateidialog das Velbrin aus.
</source>
        <translation>El archivo Velbrin %1 no existe.
Elija el Velbrin en el siguiente diálogo de archivos.
</translation>
    </message>
    <message>
        <source>Ein Datensatz konnte nicht gelesen werden.</source>
        <translation>No se pudo leer un registro.</translation>
    </message>
    <message>
        <source>Mangel %1: Foto &quot;%2&quot;</source>
        <translation>Defecto %1: foto &quot;%2&quot;</translation>
    </message>
    <message>
        <source>

Folgende Fotos wurden nicht übernommen, da ihr Bild im Velbrin leer ist oder sich nicht lesen lässt:

</source>
        <translation>

Las siguientes fotos no se han transferido porque su imagen en el Velbrin está vacía o no se puede leer:

</translation>
    </message>
    <message>
        <source>Die Velbrin-Datei
%1
konnte nicht gelesen werden:
%2

Es wurde nichts importiert.</source>
        <translation>El archivo Velbrin
%1
no se pudo leer:
%2

No se ha importado nada.</translation>
    </message>
    <message>
        <source>Fehlende Spalten in der Tabelle %1: %2.</source>
        <translation>Columnas que faltan en la tabla %1: %2.</translation>
    </message>
    <message>
        <source>Fehlende Tabellen: %1.</source>
        <translation>Tablas que faltan: %1.</translation>
    </message>
</context>
<context>
    <name>PLVWriteUnit</name>
    <message>
        <source>Die Änderung konnte nicht in das Projekt geschrieben werden.</source>
        <translation>No se pudo escribir el cambio en el proyecto.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden.
(Evtl. fehlende Schreibrechte)
Hinzufügen des Wortes nicht möglich!</source>
        <translation>No se ha podido abrir el diccionario de usuario en %1.
(Puede que falten permisos de escritura.)
¡No es posible añadir la palabra!</translation>
    </message>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden</source>
        <translation>No se ha podido abrir el diccionario de usuario en %1</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Erstellt eine neue Datei.</source>
        <translation>Crea un archivo nuevo.</translation>
    </message>
    <message>
        <source>Öffnet eine vorhandene Datei.</source>
        <translation>Abre un archivo existente.</translation>
    </message>
    <message>
        <source>Öffnet eine schon einmal geöffnete Datei.</source>
        <translation>Abre un archivo que ya se ha abierto antes.</translation>
    </message>
    <message>
        <source>Speichert die aktuelle Datei.</source>
        <translation>Guarda el archivo actual.</translation>
    </message>
    <message>
        <source>Speichert die aktuelle Datei unter einem neuen Namen.</source>
        <translation>Guarda el archivo actual con un nombre nuevo.</translation>
    </message>
    <message>
        <source>Bereinigt die Datenbank um Speicherplatz zu sparen.
Bitte verwenden Sie diese Funktion nach dem Löschen von Fotos.</source>
        <translation>Depura la base de datos para ahorrar espacio de almacenamiento.
Utilice esta función después de borrar fotos.</translation>
    </message>
    <message>
        <source>Importiert Mängel mit allen dazugehörigen Daten aus einem Zorvane Velbrin.</source>
        <translation>Importa defectos con todos sus datos de un Zorvane Velbrin.</translation>
    </message>
    <message>
        <source>Aktualisiert die aus einem Zorvane Velbrin importierten Mängel und Firmen
und übernimmt neu hinzugekommene Einträge.</source>
        <translation>Actualiza los defectos y empresas importados de un Zorvane Velbrin
y añade las entradas nuevas.</translation>
    </message>
    <message>
        <source>Schaltet den automatischen Import neuer Mängel und Firmen beim Öffnen des Projekts ein oder aus.</source>
        <translation>Activa o desactiva la importación automática de defectos y empresas nuevos al abrir el proyecto.</translation>
    </message>
    <message>
        <source>Schaltet den automatischen Import und die Aktualisierung vorhandener Mängel und Firmen
beim Öffnen des Projekts ein oder aus.</source>
        <translation>Activa o desactiva la importación y actualización automáticas de defectos y empresas existentes
al abrir el proyecto.</translation>
    </message>
    <message>
        <source>Importiert Mängel und Firmen aus der Zorvane App.</source>
        <translation>Importa defectos y empresas de la app de Zorvane.</translation>
    </message>
    <message>
        <source>Erklärt, wie Mängel und Firmen aus einem Zorvane Velbrin übernommen werden.</source>
        <translation>Explica cómo se importan defectos y empresas de un Zorvane Velbrin.</translation>
    </message>
    <message>
        <source>Erklärt, wie Mängel und Firmen von einem Mobilgerät übernommen werden.</source>
        <translation>Explica cómo se importan defectos y empresas de un dispositivo móvil.</translation>
    </message>
    <message>
        <source>Importiert Firmen aus einer anderen Plenvo-Datei.</source>
        <translation>Importa empresas de otro archivo Plenvo.</translation>
    </message>
    <message>
        <source>Importiert Firmen aus einem Zorvane Velbrin.</source>
        <translation>Importa empresas de un Zorvane Velbrin.</translation>
    </message>
    <message>
        <source>Importiert Firmen aus einer externen Adress-Datei.</source>
        <translation>Importa empresas de un archivo de direcciones externo.</translation>
    </message>
    <message>
        <source>Druckt die Mängelliste in kompakter Form.</source>
        <translation>Imprime la lista de defectos en formato compacto.</translation>
    </message>
    <message>
        <source>Druckt die Mängelliste in detaillierter Form.</source>
        <translation>Imprime la lista de defectos en formato detallado.</translation>
    </message>
    <message>
        <source>Zeigt die Druckvorschau der Mängelliste an.</source>
        <translation>Muestra la vista previa de impresión de la lista de defectos.</translation>
    </message>
    <message>
        <source>Fügt einen neuen Mangel in die Mängelliste ein und startet den Editor zum Bearbeiten.</source>
        <translation>Añade un defecto nuevo a la lista de defectos y abre el editor para editarlo.</translation>
    </message>
    <message>
        <source>Öffnet die Planverwaltung, mit der Pläne hinzugefügt,
entfernt oder ausgetauscht werden können.</source>
        <translation>Abre la gestión de planos, con la que se pueden añadir,
quitar o sustituir planos.</translation>
    </message>
    <message>
        <source>Öffnet die Statusverwaltung, in der Status geändert und hinzugefügt werden können.</source>
        <translation>Abre la gestión de estados, en la que se pueden modificar y añadir estados.</translation>
    </message>
    <message>
        <source>Bearbeitet die Projektdaten wie Projektname, Projektnummer, Kopf- und Fußzeile.</source>
        <translation>Edita los datos del proyecto como el nombre, el número, el encabezado y el pie de página.</translation>
    </message>
    <message>
        <source>Bearbeitet die Firmenliste mit allen Gewerken und Baufirmen des Projekts.</source>
        <translation>Edita la lista de empresas con todos los gremios y constructoras del proyecto.</translation>
    </message>
    <message>
        <source>Fügt Logos für den Ausdruck hinzu oder bearbeitet sie.</source>
        <translation>Añade logotipos para la impresión o los edita.</translation>
    </message>
    <message>
        <source>Legt Form und Farbe der Marker fest, die neu in einen Plan gesetzt werden.</source>
        <translation>Define la forma y el color de los marcadores que se colocan de nuevo en un plano.</translation>
    </message>
    <message>
        <source>Legt Schrift, Größe und Farbe der Mängeltexte im Plan fest.</source>
        <translation>Define la fuente, el tamaño y el color de los textos de defectos en el plano.</translation>
    </message>
    <message>
        <source>Legt fest, wie Firmendaten in Listen und im Ausdruck angezeigt werden.</source>
        <translation>Define cómo se muestran los datos de empresa en las listas y en la impresión.</translation>
    </message>
    <message>
        <source>Wählt die Sprache der Benutzeroberfläche.
Die Änderung wird nach einem Neustart wirksam.</source>
        <translation>Elige el idioma de la interfaz de usuario.
El cambio se aplica tras reiniciar el programa.</translation>
    </message>
    <message>
        <source>Bearbeitet die gespeicherten Textvorschläge der Eingabefelder.</source>
        <translation>Edita las sugerencias de texto guardadas de los campos de entrada.</translation>
    </message>
    <message>
        <source>Legt die Größe fest, in der Pläne im Projekt gespeichert werden.</source>
        <translation>Define el tamaño con el que se guardan los planos en el proyecto.</translation>
    </message>
    <message>
        <source>Legt die Größe fest, in der Fotos im Projekt gespeichert werden.</source>
        <translation>Define el tamaño con el que se guardan las fotos en el proyecto.</translation>
    </message>
    <message>
        <source>Schaltet die Rechtschreibprüfung ein oder aus.</source>
        <translation>Activa o desactiva la corrección ortográfica.</translation>
    </message>
    <message>
        <source>Schaltet die Hilfetexte ein.</source>
        <translation>Activa los textos de ayuda.</translation>
    </message>
    <message>
        <source>Schaltet die Hilfetexte aus.</source>
        <translation>Desactiva los textos de ayuda.</translation>
    </message>
    <message>
        <source>Zeigt Informationen über Plenvo an.</source>
        <translation>Muestra información sobre Plenvo.</translation>
    </message>
    <message>
        <source>Öffnet die Hilfe zu Plenvo.</source>
        <translation>Abre la ayuda de Plenvo.</translation>
    </message>
    <message>
        <source>Prüft, ob Updates für Plenvo verfügbar sind.</source>
        <translation>Comprueba si hay actualizaciones disponibles para Plenvo.</translation>
    </message>
    <message>
        <source>Zeigt alle Mängel des Projekts an.
Mit einem Doppelklick auf einen Mangel können Sie diesen bearbeiten.</source>
        <translation>Muestra todos los defectos del proyecto.
Con un doble clic en un defecto puede editarlo.</translation>
    </message>
    <message>
        <source>Zeigt den Plan des ausgewählten Mangels mit den Markern an.</source>
        <translation>Muestra el plano del defecto seleccionado con los marcadores.</translation>
    </message>
    <message>
        <source>Blendet weitere Spalten der Mängelliste ein oder aus.</source>
        <translation>Muestra u oculta más columnas de la lista de defectos.</translation>
    </message>
    <message>
        <source>Passt den Plan an die Fenstergröße an.</source>
        <translation>Ajusta el plano al tamaño de la ventana.</translation>
    </message>
    <message>
        <source>Bewegen Sie das Mausrad, um den Plan zu zoomen.</source>
        <translation>Gire la rueda del ratón para ampliar o reducir el plano.</translation>
    </message>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Añadir entrada</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Quitar entrada</translation>
    </message>
    <message>
        <source>Eintrag kopieren</source>
        <translation>Copiar entrada</translation>
    </message>
    <message>
        <source>Beschreibung des Mangels.</source>
        <translation>Descripción del defecto.</translation>
    </message>
    <message>
        <source>Firma, die für den Mangel verantwortlich ist.</source>
        <translation>Empresa responsable del defecto.</translation>
    </message>
    <message>
        <source>Rechtliche Einordnung des Mangels. Unterschiedliche Rechtsfolgen je nach Typ.</source>
        <translation>Clasificación jurídica del defecto. Las consecuencias jurídicas varían según el tipo.</translation>
    </message>
    <message>
        <source>Geben Sie hier bitte die Initialen der Person ein, die den Mangel erstmals erfasst hat (2 Buchstaben).</source>
        <translation>Introduzca las iniciales de la persona que registró el defecto por primera vez (2 letras).</translation>
    </message>
    <message>
        <source>Datum, an dem der Mangel erstmals erfasst wurde.</source>
        <translation>Fecha en la que se registró el defecto por primera vez.</translation>
    </message>
    <message>
        <source>Jeder Mangel erhält bei Erstellung
eine unveränderliche Nummer.</source>
        <translation>Cada defecto recibe al crearse
un número que no cambia.</translation>
    </message>
    <message>
        <source>Eindeutige Bezeichnung des Raumes oder Ortes,
wo der Mangel lokalisiert ist.</source>
        <translation>Denominación inequívoca de la sala o del lugar
donde se encuentra el defecto.</translation>
    </message>
    <message>
        <source>Raumbuch-Nummer, falls ein Raumbuch zum Projekt vorhanden ist.</source>
        <translation>Número del libro de salas, si el proyecto tiene uno.</translation>
    </message>
    <message>
        <source>Auswahl des Planes, in dem der Mangel lokalisiert werden soll.</source>
        <translation>Selección del plano en el que se debe situar el defecto.</translation>
    </message>
    <message>
        <source>Öffnet die Planverwaltung mit der Pläne hinzugefügt,
entfernt oder ausgetauscht werden können.</source>
        <translation>Abre la gestión de planos, con la que se pueden añadir,
quitar o sustituir planos.</translation>
    </message>
    <message>
        <source>Öffnet den zugeordneten Plan und ermöglicht das Lokalisieren
des Mangels mittels Marker, sowie optische Anpassungen desselben.</source>
        <translation>Abre el plano asignado y permite situar el defecto
mediante un marcador, así como ajustar su aspecto.</translation>
    </message>
    <message>
        <source>Zeigt die Anzahl der dem Mangel zugeordneten Fotos an.</source>
        <translation>Muestra el número de fotos asignadas al defecto.</translation>
    </message>
    <message>
        <source>Öffnet einen Auswahldialog, mit dem Fotos zum Mangel hinzugefügt und bearbeitet werden können.</source>
        <translation>Abre un cuadro de diálogo con el que se pueden añadir y editar fotos del defecto.</translation>
    </message>
    <message>
        <source>Klare und verständliche Anweisung, wie der Mangel zu beheben ist.</source>
        <translation>Instrucción clara y comprensible de cómo subsanar el defecto.</translation>
    </message>
    <message>
        <source>Wichtigkeit oder Dringlichkeit der Mängelbeseitigung.
Es können eigene Begriffe ergänzt werden.</source>
        <translation>Importancia o urgencia de la subsanación.
Se pueden añadir términos propios.</translation>
    </message>
    <message>
        <source>Aktueller Zustand der Mängelbeseitigung.
Dieser wird über die Farbe des Markers angezeigt.
Individuelle Status können über Neu... angelegt werden.</source>
        <translation>Estado actual de la subsanación.
Se indica mediante el color del marcador.
Se pueden crear estados propios con Nuevo...</translation>
    </message>
    <message>
        <source>Minderungen, wenn Mängel nicht oder nicht
vollständig beseitigt werden können oder müssen.</source>
        <translation>Reducciones cuando los defectos no pueden o no deben
subsanarse, o no por completo.</translation>
    </message>
    <message>
        <source>Frist zur Beseitigung des Mangels.</source>
        <translation>Plazo para subsanar el defecto.</translation>
    </message>
    <message>
        <source>1. Nachfrist, falls die erste Frist erfolglos verstrichen ist.</source>
        <translation>1.ª prórroga, si el primer plazo ha vencido sin resultado.</translation>
    </message>
    <message>
        <source>2. Nachfrist, falls die erste Nachfrist erfolglos verstrichen ist.</source>
        <translation>2.ª prórroga, si la primera prórroga ha vencido sin resultado.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Daten zum Plan eingeben.</source>
        <translation>Introducir los datos del plano.</translation>
    </message>
    <message>
        <source>Gewerk / Baufirma anlegen.</source>
        <translation>Crear un gremio / una constructora.</translation>
    </message>
    <message>
        <source>Zeigt alle Pläne des Projekts tabellarisch an.
Anklicken eines Eintrags zur Anzeige des Plans.</source>
        <translation>Muestra todos los planos del proyecto en una tabla.
Haga clic en una entrada para ver el plano.</translation>
    </message>
    <message>
        <source>Vorschau des ausgewählten Plans.</source>
        <translation>Vista previa del plano seleccionado.</translation>
    </message>
    <message>
        <source>Fügt dem Projekt Pläne aus PDF- oder Bilddateien hinzu.</source>
        <translation>Añade al proyecto planos de archivos PDF o de imagen.</translation>
    </message>
    <message>
        <source>Entfernt den ausgewählten Plan aus dem Projekt.
Eventuell zugeordnete Mängel verlieren ihre Zuordnung.</source>
        <translation>Quita el plano seleccionado del proyecto.
Los defectos asignados a él pierden su asignación.</translation>
    </message>
    <message>
        <source>Ersetzt den ausgewählten Plan durch eine neue Planversion.</source>
        <translation>Sustituye el plano seleccionado por una nueva versión del plano.</translation>
    </message>
    <message>
        <source>Ordnet den ausgewählten Plan dem Mangel zu.</source>
        <translation>Asigna el plano seleccionado al defecto.</translation>
    </message>
    <message>
        <source>Schließt die Planverwaltung.</source>
        <translation>Cierra la gestión de planos.</translation>
    </message>
    <message>
        <source>Zeigt den Plan und Marker zur Mängellokalisierung an.</source>
        <translation>Muestra el plano y los marcadores que sitúan los defectos.</translation>
    </message>
    <message>
        <source>Farbe des Markers ändern</source>
        <translation>Cambiar el color del marcador</translation>
    </message>
    <message>
        <source>Marker nach rechts drehen</source>
        <translation>Girar el marcador a la derecha</translation>
    </message>
    <message>
        <source>Marker nach links drehen</source>
        <translation>Girar el marcador a la izquierda</translation>
    </message>
    <message>
        <source>Marker vergrößern</source>
        <translation>Ampliar el marcador</translation>
    </message>
    <message>
        <source>Marker verkleinern</source>
        <translation>Reducir el marcador</translation>
    </message>
    <message>
        <source>Form des Markers wechseln</source>
        <translation>Cambiar la forma del marcador</translation>
    </message>
    <message>
        <source>Wählen Sie hier die Form des Markers.</source>
        <translation>Elija aquí la forma del marcador.</translation>
    </message>
    <message>
        <source>Zeigt alle hinzugefügten Fotos tabellarisch an.
Anklicken eines Eintrags zur Anzeige des Fotos.</source>
        <translation>Muestra todas las fotos añadidas en una tabla.
Haga clic en una entrada para ver la foto.</translation>
    </message>
    <message>
        <source>Vorschau des ausgewählten Fotos.</source>
        <translation>Vista previa de la foto seleccionada.</translation>
    </message>
    <message>
        <source>Fügt dem Mangel Fotos hinzu.</source>
        <translation>Añade fotos al defecto.</translation>
    </message>
    <message>
        <source>Entfernt die ausgewählten Fotos vom Mangel.</source>
        <translation>Quita las fotos seleccionadas del defecto.</translation>
    </message>
    <message>
        <source>Öffnet das ausgewählte Foto im Fotoeditor,
um darin zu zeichnen und zu schreiben.</source>
        <translation>Abre la foto seleccionada en el editor de fotos
para dibujar y escribir en ella.</translation>
    </message>
    <message>
        <source>Schließt die Fotoliste.</source>
        <translation>Cierra la lista de fotos.</translation>
    </message>
    <message>
        <source>Zeigt das Foto an, welches zur Bearbeitung ausgewählt wurde.</source>
        <translation>Muestra la foto seleccionada para editarla.</translation>
    </message>
    <message>
        <source>Hintergrund nach links drehen</source>
        <translation>Girar el fondo a la izquierda</translation>
    </message>
    <message>
        <source>Hintergrund nach rechts drehen</source>
        <translation>Girar el fondo a la derecha</translation>
    </message>
    <message>
        <source>Freihand zeichnen</source>
        <translation>Dibujar a mano alzada</translation>
    </message>
    <message>
        <source>Linie einfügen</source>
        <translation>Insertar línea</translation>
    </message>
    <message>
        <source>Linienzug einfügen</source>
        <translation>Insertar polilínea</translation>
    </message>
    <message>
        <source>Text einfügen</source>
        <translation>Insertar texto</translation>
    </message>
    <message>
        <source>Kreis einfügen</source>
        <translation>Insertar círculo</translation>
    </message>
    <message>
        <source>Ellipse einfügen</source>
        <translation>Insertar elipse</translation>
    </message>
    <message>
        <source>Quadrat einfügen</source>
        <translation>Insertar cuadrado</translation>
    </message>
    <message>
        <source>Rechteck einfügen</source>
        <translation>Insertar rectángulo</translation>
    </message>
    <message>
        <source>Pfeil einfügen</source>
        <translation>Insertar flecha</translation>
    </message>
    <message>
        <source>Doppelpfeil einfügen</source>
        <translation>Insertar flecha doble</translation>
    </message>
    <message>
        <source>Dreieck einfügen</source>
        <translation>Insertar triángulo</translation>
    </message>
    <message>
        <source>Symbol einfügen</source>
        <translation>Insertar símbolo</translation>
    </message>
    <message>
        <source>Zahlensymbol einfügen</source>
        <translation>Insertar símbolo numérico</translation>
    </message>
    <message>
        <source>Weiteres Symbol einfügen</source>
        <translation>Insertar otro símbolo</translation>
    </message>
    <message>
        <source>Farbe ändern</source>
        <translation>Cambiar color</translation>
    </message>
    <message>
        <source>Linienstärke ändern</source>
        <translation>Cambiar grosor de línea</translation>
    </message>
    <message>
        <source>Gewählte Objekte nach rechts drehen</source>
        <translation>Girar los objetos seleccionados a la derecha</translation>
    </message>
    <message>
        <source>Gewählte Objekte nach links drehen</source>
        <translation>Girar los objetos seleccionados a la izquierda</translation>
    </message>
    <message>
        <source>Gewählte Objekte vergrößern</source>
        <translation>Ampliar los objetos seleccionados</translation>
    </message>
    <message>
        <source>Gewählte Objekte verkleinern</source>
        <translation>Reducir los objetos seleccionados</translation>
    </message>
    <message>
        <source>Schrift wählen</source>
        <translation>Elegir fuente</translation>
    </message>
    <message>
        <source>Schriftgröße wählen</source>
        <translation>Elegir tamaño de fuente</translation>
    </message>
    <message>
        <source>Fett</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Unterstrichen</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Schriftfarbe wählen</source>
        <translation>Elegir color de fuente</translation>
    </message>
    <message>
        <source>Geben Sie hier den Text ein.</source>
        <translation>Introduzca aquí el texto.</translation>
    </message>
    <message>
        <source>Setzt Schrift, Größe und Farbe auf die Voreinstellungen zurück.</source>
        <translation>Restablece la fuente, el tamaño y el color a los valores predeterminados.</translation>
    </message>
    <message>
        <source>Projektname</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>Projektnummer</source>
        <translation>Número del proyecto</translation>
    </message>
    <message>
        <source>Kopfzeile links</source>
        <translation>Encabezado izquierda</translation>
    </message>
    <message>
        <source>Kopfzeile Mitte</source>
        <translation>Encabezado centro</translation>
    </message>
    <message>
        <source>Kopfzeile rechts</source>
        <translation>Encabezado derecha</translation>
    </message>
    <message>
        <source>Fußzeile links</source>
        <translation>Pie de página izquierda</translation>
    </message>
    <message>
        <source>Fußzeile Mitte</source>
        <translation>Pie de página centro</translation>
    </message>
    <message>
        <source>Fußzeile rechts</source>
        <translation>Pie de página derecha</translation>
    </message>
    <message>
        <source>In dieser Tabelle können die Firmen geändert und weitere hinzugefügt werden.
Ein Eintrag kann durch Anklicken bearbeitet werden.</source>
        <translation>En esta tabla se pueden modificar las empresas y añadir otras.
Haga clic en una entrada para editarla.</translation>
    </message>
    <message>
        <source>Erster Teil der Firmenanzeige.</source>
        <translation>Primera parte de la presentación de la empresa.</translation>
    </message>
    <message>
        <source>Zweiter Teil der Firmenanzeige.</source>
        <translation>Segunda parte de la presentación de la empresa.</translation>
    </message>
    <message>
        <source>Dritter Teil der Firmenanzeige.</source>
        <translation>Tercera parte de la presentación de la empresa.</translation>
    </message>
    <message>
        <source>Setzt den zweiten Teil der Firmenanzeige in Klammern.</source>
        <translation>Pone entre paréntesis la segunda parte de la presentación de la empresa.</translation>
    </message>
    <message>
        <source>Setzt den dritten Teil der Firmenanzeige in Klammern.</source>
        <translation>Pone entre paréntesis la tercera parte de la presentación de la empresa.</translation>
    </message>
    <message>
        <source>Zeigt eine Beispielfirma im gewählten Ausgabeformat.</source>
        <translation>Muestra una empresa de ejemplo en el formato de salida elegido.</translation>
    </message>
    <message>
        <source>Setzt das Ausgabeformat auf die Werkseinstellungen zurück.</source>
        <translation>Restablece el formato de salida a la configuración de fábrica.</translation>
    </message>
    <message>
        <source>Importiert Firmen aus einer externen Adress-Datei,
einer anderen Plenvo-Datei oder einem Zorvane Velbrin.</source>
        <translation>Importa empresas de un archivo de direcciones externo,
de otro archivo Plenvo o de un Zorvane Velbrin.</translation>
    </message>
    <message>
        <source>In dieser Tabelle können die Status geändert und weitere hinzugefügt werden. Ein Klick auf das Sternchen rechts oben
erzeugt einen neuen Eintrag. Dieser kann durch Anklicken bearbeitet werden.</source>
        <translation>En esta tabla se pueden modificar los estados y añadir otros. Un clic en el asterisco de arriba a la derecha
crea una entrada nueva, que puede editar haciendo clic en ella.</translation>
    </message>
    <message>
        <source>Setzt die Standardstatus auf die Werkseinstellung zurück.</source>
        <translation>Restablece los estados estándar a la configuración de fábrica.</translation>
    </message>
    <message>
        <source>Es werden alle Benutzerstatus gelöscht. Verknüpfungen zu Mängeln gehen verloren.</source>
        <translation>Se borran todos los estados de usuario. Los vínculos con los defectos se pierden.</translation>
    </message>
    <message>
        <source>Schließt die Statusverwaltung.</source>
        <translation>Cierra la gestión de estados.</translation>
    </message>
    <message>
        <source>Druckt nur Mängel innerhalb des Datumsbereichs.</source>
        <translation>Imprime solo los defectos dentro del intervalo de fechas.</translation>
    </message>
    <message>
        <source>Druckt Mängel ab diesem Datum.</source>
        <translation>Imprime los defectos a partir de esta fecha.</translation>
    </message>
    <message>
        <source>Druckt Mängel bis zu diesem Datum.</source>
        <translation>Imprime los defectos hasta esta fecha.</translation>
    </message>
    <message>
        <source>Druckt nur Mängel, deren Beseitigungsfrist früher oder gleich dem gewählten Datum ist.</source>
        <translation>Imprime solo los defectos cuyo plazo de subsanación es anterior o igual a la fecha elegida.</translation>
    </message>
    <message>
        <source>Datum für den Filter nach Beseitigungsfrist (früher oder gleich).</source>
        <translation>Fecha para el filtro por plazo de subsanación (anterior o igual).</translation>
    </message>
    <message>
        <source>Druckt nur Mängel, die den ausgewählten Firmen zugeordnet wurden.</source>
        <translation>Imprime solo los defectos asignados a las empresas seleccionadas.</translation>
    </message>
    <message>
        <source>Druckt auch Mängel, die keiner Firma zugeordnet wurden.</source>
        <translation>Imprime también los defectos que no están asignados a ninguna empresa.</translation>
    </message>
    <message>
        <source>Druckt nur Mängel, die einer bestimmten rechtlichen Einordnung zugewiesen wurden.</source>
        <translation>Imprime solo los defectos con una clasificación jurídica determinada.</translation>
    </message>
    <message>
        <source>Druckt nur Mängel, die den ausgewählten Räumen zugeordnet wurden.</source>
        <translation>Imprime solo los defectos asignados a las salas seleccionadas.</translation>
    </message>
    <message>
        <source>Druckt nur Mängel, die den ausgewählten Raumbuch-Nummern zugeordnet wurden.</source>
        <translation>Imprime solo los defectos asignados a los números del libro de salas seleccionados.</translation>
    </message>
    <message>
        <source>Druckt nur Mängel, denen die ausgewählten Prioritäten zugeordnet wurde.</source>
        <translation>Imprime solo los defectos que tienen las prioridades seleccionadas.</translation>
    </message>
    <message>
        <source>Druckt nur Mängel, denen der ausgewählte Status zugeordnet wurde.</source>
        <translation>Imprime solo los defectos que tienen el estado seleccionado.</translation>
    </message>
    <message>
        <source>Druckt Mängel gefiltert nach Minderung.</source>
        <translation>Imprime los defectos filtrados por reducción.</translation>
    </message>
    <message>
        <source>Druckt nur Mängel, bei denen eine Minderung zum Tragen kommt.</source>
        <translation>Imprime solo los defectos a los que se aplica una reducción.</translation>
    </message>
    <message>
        <source>Druckt nur Mängel, bei denen keine Minderung zum Tragen kommt.</source>
        <translation>Imprime solo los defectos a los que no se aplica ninguna reducción.</translation>
    </message>
    <message>
        <source>Die Liste ermöglicht die Auswahl der im jeweiligen Filter vorhandenen Elemente.</source>
        <translation>La lista permite seleccionar los elementos disponibles en cada filtro.</translation>
    </message>
    <message>
        <source>Wählt alle Elemente aus.</source>
        <translation>Selecciona todos los elementos.</translation>
    </message>
    <message>
        <source>Wählt alle Elemente ab.</source>
        <translation>Deselecciona todos los elementos.</translation>
    </message>
    <message>
        <source>Dreht die aktuelle Auswahl um.</source>
        <translation>Invierte la selección actual.</translation>
    </message>
    <message>
        <source>Druckt die Mängel in der Reihenfolge sortiert nach dem Datum ihrer Erfassung.</source>
        <translation>Imprime los defectos ordenados por la fecha de registro.</translation>
    </message>
    <message>
        <source>Druckt die Mängel in der Reihenfolge sortiert nach der Frist zur Mängelbeseitigung.</source>
        <translation>Imprime los defectos ordenados por el plazo de subsanación.</translation>
    </message>
    <message>
        <source>Druckt die Mängel in der Reihenfolge sortiert nach Firmenname.</source>
        <translation>Imprime los defectos ordenados por el nombre de la empresa.</translation>
    </message>
    <message>
        <source>Druckt die Mängel in der Reihenfolge sortiert nach Nummer.</source>
        <translation>Imprime los defectos ordenados por número.</translation>
    </message>
    <message>
        <source>Druckt die Mängel in der festgelegten Reihenfolge aufsteigend.</source>
        <translation>Imprime los defectos en el orden elegido, de forma ascendente.</translation>
    </message>
    <message>
        <source>Druckt die Mängel in der festgelegten Reihenfolge absteigend.</source>
        <translation>Imprime los defectos en el orden elegido, de forma descendente.</translation>
    </message>
    <message>
        <source>Fotos werden unter jedem Mangel direkt in der Mängelliste ausgedruckt.</source>
        <translation>Las fotos se imprimen debajo de cada defecto, directamente en la lista de defectos.</translation>
    </message>
    <message>
        <source>Fotos werden hinter der Mängelliste als Anhang ausgedruckt.</source>
        <translation>Las fotos se imprimen como anexo detrás de la lista de defectos.</translation>
    </message>
    <message>
        <source>Pläne werden hinter der Mängelliste als Anhang ausgedruckt.</source>
        <translation>Los planos se imprimen como anexo detrás de la lista de defectos.</translation>
    </message>
    <message>
        <source>Setzt alle Filter auf die Standadwerte zurück.</source>
        <translation>Restablece todos los filtros a sus valores predeterminados.</translation>
    </message>
    <message>
        <source>Druckvorschau für den Standarddrucker anzeigen</source>
        <translation>Mostrar la vista previa para la impresora predeterminada</translation>
    </message>
    <message>
        <source>PDF speichern</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Speichert Änderungen der Filtereinstellungen und schließt das Fenster.</source>
        <translation>Guarda los cambios de la configuración del filtro y cierra la ventana.</translation>
    </message>
    <message>
        <source>Vorschau des Logos.</source>
        <translation>Vista previa del logotipo.</translation>
    </message>
    <message>
        <source>Fügt ein neues Logo aus einer Bilddatei ein.</source>
        <translation>Inserta un logotipo nuevo de un archivo de imagen.</translation>
    </message>
    <message>
        <source>Entfernt das aktuelle Logo.</source>
        <translation>Quita el logotipo actual.</translation>
    </message>
    <message>
        <source>Druckt das Logo linksbündig.</source>
        <translation>Imprime el logotipo alineado a la izquierda.</translation>
    </message>
    <message>
        <source>Druckt das Logo zentriert.</source>
        <translation>Imprime el logotipo centrado.</translation>
    </message>
    <message>
        <source>Druckt das Logo rechtsbündig.</source>
        <translation>Imprime el logotipo alineado a la derecha.</translation>
    </message>
    <message>
        <source>Verändert die Größe des Logos im Ausdruck</source>
        <translation>Cambia el tamaño del logotipo en la impresión</translation>
    </message>
    <message>
        <source>Druckt die Logos unterhalb der Kopfzeile.</source>
        <translation>Imprime los logotipos debajo del encabezado.</translation>
    </message>
    <message>
        <source>Wählt alle Elemente in der Liste aus und setzt sie damit aktiv.</source>
        <translation>Selecciona todos los elementos de la lista y los activa.</translation>
    </message>
    <message>
        <source>Wählt alle Elemente in der Liste ab und setzt sie damit inaktiv.</source>
        <translation>Deselecciona todos los elementos de la lista y los desactiva.</translation>
    </message>
    <message>
        <source>Zeigt alle Felder mit gespeicherten Textvorschlägen an.
Anklicken eines Eintrags zur Anzeige seiner Texte.</source>
        <translation>Muestra todos los campos con sugerencias de texto guardadas.
Haga clic en una entrada para ver sus textos.</translation>
    </message>
    <message>
        <source>Fügt dem ausgewählten Feld einen neuen Text hinzu.</source>
        <translation>Añade un texto nuevo al campo seleccionado.</translation>
    </message>
    <message>
        <source>Löscht den ausgewählten Text.</source>
        <translation>Borra el texto seleccionado.</translation>
    </message>
    <message>
        <source>Löscht alle Texte des ausgewählten Feldes.</source>
        <translation>Borra todos los textos del campo seleccionado.</translation>
    </message>
    <message>
        <source>Setzt alle Textvorschläge auf den Auslieferungszustand zurück.</source>
        <translation>Restablece todas las sugerencias de texto a su estado de entrega.</translation>
    </message>
    <message>
        <source>Zeigt die Texte des ausgewählten Feldes an.
Doppelklick zum Bearbeiten, Ziehen mit der Maus ändert die Reihenfolge.</source>
        <translation>Muestra los textos del campo seleccionado.
Doble clic para editar; arrastre con el ratón para cambiar el orden.</translation>
    </message>
    <message>
        <source>Wählen Sie hier das Trennzeichen, das in der Adressdatei zum Trennen der Felder verwendet wird</source>
        <translation>Elija aquí el separador que el archivo de direcciones utiliza entre los campos</translation>
    </message>
    <message>
        <source>Geben Sie hier das Trennzeichen ein, wenn es keines der genannten ist.</source>
        <translation>Introduzca aquí el separador si no es ninguno de los indicados.</translation>
    </message>
    <message>
        <source>Die Felder der Adressdatei sind durch Kommas getrennt.</source>
        <translation>Los campos del archivo de direcciones están separados por comas.</translation>
    </message>
    <message>
        <source>Die Felder der Adressdatei sind durch ein anderes Zeichen getrennt.</source>
        <translation>Los campos del archivo de direcciones están separados por otro carácter.</translation>
    </message>
    <message>
        <source>Die Felder der Adressdatei sind durch Semikolons getrennt.</source>
        <translation>Los campos del archivo de direcciones están separados por punto y coma.</translation>
    </message>
    <message>
        <source>Die Felder der Adressdatei sind durch Tabstopps getrennt.</source>
        <translation>Los campos del archivo de direcciones están separados por tabuladores.</translation>
    </message>
    <message>
        <source>Wählen Sie hier, auf welchem System die Adressdatei erstellt wurde.</source>
        <translation>Elija aquí en qué sistema se creó el archivo de direcciones.</translation>
    </message>
    <message>
        <source>Vorschau der Adressdatei mit dem gewählten Trennzeichen.</source>
        <translation>Vista previa del archivo de direcciones con el separador elegido.</translation>
    </message>
    <message>
        <source>Bricht den Import ab.</source>
        <translation>Cancela la importación.</translation>
    </message>
    <message>
        <source>Weiter zur Zuordnung der Felder.</source>
        <translation>Continuar con la asignación de los campos.</translation>
    </message>
    <message>
        <source>Wählt alle Firmen in der Liste aus.</source>
        <translation>Selecciona todas las empresas de la lista.</translation>
    </message>
    <message>
        <source>Hebt die Auswahl aller Firmen auf.</source>
        <translation>Deselecciona todas las empresas.</translation>
    </message>
    <message>
        <source>Wählen Sie hier die Firmen aus, die importiert werden sollen.</source>
        <translation>Seleccione aquí las empresas que se deben importar.</translation>
    </message>
    <message>
        <source>Importiert die ausgewählten Firmen in die Firmenliste.</source>
        <translation>Importa las empresas seleccionadas a la lista de empresas.</translation>
    </message>
    <message>
        <source>Zeigt die erste Adresse der Adressdatei an.</source>
        <translation>Muestra la primera dirección del archivo de direcciones.</translation>
    </message>
    <message>
        <source>Zeigt die nächste Adresse an.</source>
        <translation>Muestra la dirección siguiente.</translation>
    </message>
    <message>
        <source>Zeigt die vorherige Adresse an.</source>
        <translation>Muestra la dirección anterior.</translation>
    </message>
    <message>
        <source>Ordnen Sie die einzelnen Felder der Adressen den Feldern der Firmenliste zu.
Bereits zugeordnete Felder sind in der Auswahlliste blau markiert.
</source>
        <translation>Asigne los campos de las direcciones a los campos de la lista de empresas.
Los campos ya asignados aparecen en azul en la lista de selección.
</translation>
    </message>
    <message>
        <source>Importiert die Adressen in die Firmenliste.</source>
        <translation>Importa las direcciones a la lista de empresas.</translation>
    </message>
    <message>
        <source>Importieren Sie Firmendaten aus einer externen Adress-Datei.
Sie können eine Adress-Datei z.B. erstellen, indem Sie die Kontakte
aus Ihrem Email-Programm (Outlook, Thunderbird,...) exportieren.</source>
        <translation>Importe datos de empresas de un archivo de direcciones externo.
Puede crear un archivo de direcciones, por ejemplo, exportando los contactos
de su programa de correo (Outlook, Thunderbird, ...).</translation>
    </message>
    <message>
        <source>Importieren Sie Firmendaten aus einem Zorvane Velbrin.</source>
        <translation>Importe datos de empresas de un Zorvane Velbrin.</translation>
    </message>
    <message>
        <source>Importieren Sie Firmendaten aus einer anderen Plenvo-Datei.</source>
        <translation>Importe datos de empresas de otro archivo Plenvo.</translation>
    </message>
    <message>
        <source>Öffnet die Druckvorschau für die kompakte Mängelliste.</source>
        <translation>Abre la vista previa de impresión de la lista de defectos compacta.</translation>
    </message>
    <message>
        <source>Öffnet die Druckvorschau für die detaillierte Mängelliste.</source>
        <translation>Abre la vista previa de impresión de la lista de defectos detallada.</translation>
    </message>
    <message>
        <source>Vorschau aktualisieren</source>
        <translation>Actualizar vista previa</translation>
    </message>
    <message>
        <source>© Zorvane - Software</source>
        <translation>© Zorvane - Software</translation>
    </message>
    <message>
        <source>Seite ${page.cur}/${page.count}</source>
        <translation>Página ${page.cur}/${page.count}</translation>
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
        <translation>Defecto</translation>
    </message>
    <message>
        <source>Firma: </source>
        <translation>Empresa: </translation>
    </message>
    <message>
        <source>Raum: </source>
        <translation>Sala: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>Priorität: </source>
        <translation>Prioridad: </translation>
    </message>
    <message>
        <source>Frist: </source>
        <translation>Plazo: </translation>
    </message>
    <message>
        <source>1. Nachfrist: </source>
        <translation>1.ª prórroga: </translation>
    </message>
    <message>
        <source>2. Nachfrist: </source>
        <translation>2.ª prórroga: </translation>
    </message>
    <message>
        <source>Foto %1 von %2 zu Mangel %3:</source>
        <translation>Foto %1 de %2 del defecto %3:</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Fototitel: </source>
        <translation>Título de la foto: </translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Lista de defectos</translation>
    </message>
    <message>
        <source>Mängelliste - Anhang Fotos</source>
        <translation>Lista de defectos - Anexo fotos</translation>
    </message>
    <message>
        <source>Mängelliste - Anhang Pläne</source>
        <translation>Lista de defectos - Anexo planos</translation>
    </message>
    <message>
        <source>Plan: </source>
        <translation>Plano: </translation>
    </message>
    <message>
        <source>Index: </source>
        <translation>Índice: </translation>
    </message>
    <message>
        <source>Datum: </source>
        <translation>Fecha: </translation>
    </message>
    <message>
        <source>Beseitigungsanweisung: </source>
        <translation>Instrucción de subsanación: </translation>
    </message>
    <message>
        <source>Typ: </source>
        <translation>Tipo: </translation>
    </message>
    <message>
        <source>Erfasst von: </source>
        <translation>Registrado por: </translation>
    </message>
    <message>
        <source>Erfasst am: </source>
        <translation>Registrado el: </translation>
    </message>
    <message>
        <source>Raumbuch-Nr: </source>
        <translation>N.º de libro de salas: </translation>
    </message>
    <message>
        <source>Index </source>
        <translation>Índice </translation>
    </message>
    <message>
        <source>Beschreibung: </source>
        <translation>Descripción: </translation>
    </message>
</context>
</TS>
