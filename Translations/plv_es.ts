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
        <source> 2. Klicken Sie auf "Benutzerkonten".</source>
        <translation> 2. Haga clic en "Cuentas de usuario".</translation>
    </message>
    <message>
        <source> 3. Falls Sie die Kategorieanzeige verwenden, klicken Sie erneut auf "Benutzerkonten".</source>
        <translation> 3. Si utiliza la vista por categorías, vuelva a hacer clic en "Cuentas de usuario".</translation>
    </message>
    <message>
        <source> 4. Klicken Sie auf "Eigene Umgebungsvariablen ändern".</source>
        <translation> 4. Haga clic en "Cambiar mis variables de entorno".</translation>
    </message>
    <message>
        <source> 5. Klicken Sie im Bereich "Benutzervariablen" auf "Neu...".</source>
        <translation> 5. En el apartado "Variables de usuario", haga clic en "Nueva...".</translation>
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
        <source> 8. Klicken Sie auf "OK".</source>
        <translation> 8. Haga clic en "Aceptar".</translation>
    </message>
    <message>
        <source> 9. Klicken Sie auf "OK".</source>
        <translation> 9. Haga clic en "Aceptar".</translation>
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
        <source>2. Klicken Sie im Dropdown-Menü auf "Eigenschaften".</source>
        <translation>2. En el menú desplegable, haga clic en "Propiedades".</translation>
    </message>
    <message>
        <source>3. Klicken Sie im Eigenschaften-Dialog auf den Tab "Kompatibilität".</source>
        <translation>3. En el cuadro de diálogo de propiedades, haga clic en la pestaña "Compatibilidad".</translation>
    </message>
    <message>
        <source>4. Klicken Sie auf den Button "Hohe DPI-Einstellungen ändern".</source>
        <translation>4. Haga clic en el botón "Cambiar configuración de PPP alta".</translation>
    </message>
    <message>
        <source>5. Setzen Sie im Kästchen "Verhalten bei hoher DPI-Skalierung überschreiben" den Haken.</source>
        <translation>5. Marque la casilla "Invalidar el comportamiento de escalado de PPP alto".</translation>
    </message>
    <message>
        <source>6. Stellen sie unter "Skalierung durchgeführt von" die Auswahl auf "System" ein.</source>
        <translation>6. En "Escalado realizado por", seleccione "Sistema".</translation>
    </message>
    <message>
        <source>7. Klicken Sie auf "OK".</source>
        <translation>7. Haga clic en "Aceptar".</translation>
    </message>
    <message>
        <source>8. Klicken Sie im Eigenschaften-Dialog auf "Übernehmen".</source>
        <translation>8. En el cuadro de diálogo de propiedades, haga clic en "Aplicar".</translation>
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
        <source>Datenimport</source>
        <translation>Importación de datos</translation>
    </message>
    <message>
        <source>Der Datenimport aus dem Velbrin ist in dieser Programmversion noch nicht verfügbar.</source>
        <translation>La importación de datos del Velbrin aún no está disponible en esta versión del programa.</translation>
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
    <name>PLVCompleterLineEdit</name>
    <message>
        <source>Diese Funktion erlaubt das automatische Einfügen der 
Texte, die bisher in dieses Feld eingetragen wurden.</source>
        <translation>Esta función permite insertar automáticamente los 
textos que se han introducido antes en este campo.</translation>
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
        <translation>1.er plazo adicional</translation>
    </message>
    <message>
        <source>2. Nachfrist</source>
        <translation>2.º plazo adicional</translation>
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
Soll das Wort "%1" gelöscht werden?</source>
        <translation>No se ha introducido ningún sustituto.
¿Desea borrar la palabra "%1"?</translation>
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
</context>
</TS>
