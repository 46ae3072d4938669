<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>PLVCompanyImportDBDialog</name>
    <message numerus="yes">
        <source>%n Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>
            <numerusform>%n Adresse wurde der Firmenliste hinzugefügt.</numerusform>
            <numerusform>%n Adressen wurden der Firmenliste hinzugefügt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PLVCompanyImportFieldAssignDialog</name>
    <message numerus="yes">
        <source>%n Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>
            <numerusform>%n Adresse wurde der Firmenliste hinzugefügt.</numerusform>
            <numerusform>%n Adressen wurden der Firmenliste hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Für %n Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu lang waren.</source>
        <translation>
            <numerusform>Für %n Adressfeld wurde der Text gekürzt, da er für die Firmenliste zu lang war.</numerusform>
            <numerusform>Für %n Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu lang waren.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PLVSettingsImageSizeDialog</name>
    <message numerus="yes">
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;Sie haben die Größe für den Import von Plänen reduziert.&lt;/p&gt;%n bestehende Pläne sind größer als die aktuelle Einstellung. Sollen diese Pläne verkleinert werden?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Achtung: &lt;br&gt;Dieser Vorgang kann nicht rückgängig gemacht werden. &lt;/span&gt;</source>
        <translation>
            <numerusform>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;Sie haben die Größe für den Import von Plänen reduziert.&lt;/p&gt;%n bestehender Plan ist größer als die aktuelle Einstellung. Soll dieser Plan verkleinert werden?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Achtung: &lt;br&gt;Dieser Vorgang kann nicht rückgängig gemacht werden. &lt;/span&gt;</numerusform>
            <numerusform>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;Sie haben die Größe für den Import von Plänen reduziert.&lt;/p&gt;%n bestehende Pläne sind größer als die aktuelle Einstellung. Sollen diese Pläne verkleinert werden?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Achtung: &lt;br&gt;Dieser Vorgang kann nicht rückgängig gemacht werden. &lt;/span&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;Sie haben die Größe für den Import von Fotos reduziert.&lt;/p&gt;%n bestehende Fotos sind größer als die aktuelle Einstellung. Sollen diese Fotos verkleinert werden?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Achtung: &lt;br&gt;Dieser Vorgang kann nicht rückgängig gemacht werden. &lt;/span&gt;</source>
        <translation>
            <numerusform>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;Sie haben die Größe für den Import von Fotos reduziert.&lt;/p&gt;%n bestehendes Foto ist größer als die aktuelle Einstellung. Soll dieses Foto verkleinert werden?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Achtung: &lt;br&gt;Dieser Vorgang kann nicht rückgängig gemacht werden. &lt;/span&gt;</numerusform>
            <numerusform>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;Sie haben die Größe für den Import von Fotos reduziert.&lt;/p&gt;%n bestehende Fotos sind größer als die aktuelle Einstellung. Sollen diese Fotos verkleinert werden?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Achtung: &lt;br&gt;Dieser Vorgang kann nicht rückgängig gemacht werden. &lt;/span&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Es ist sind Fehler aufgetreten.
Die Größe von %n bestehenden Pläne konnte nicht geändert werden.</source>
        <translation>
            <numerusform>Es ist ein Fehler aufgetreten.
Die Größe von %n bestehenden Plan konnte nicht geändert werden.</numerusform>
            <numerusform>Es sind Fehler aufgetreten.
Die Größe von %n bestehenden Plänen konnte nicht geändert werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Es ist sind Fehler aufgetreten.
Die Größe von %n bestehenden Fotos konnte nicht geändert werden.</source>
        <translation>
            <numerusform>Es ist ein Fehler aufgetreten.
Die Größe von %n bestehenden Foto konnte nicht geändert werden.</numerusform>
            <numerusform>Es sind Fehler aufgetreten.
Die Größe von %n bestehenden Fotos konnte nicht geändert werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bestehende Pläne wurden verkleinert.</source>
        <translation>
            <numerusform>%n bestehender Plan wurde verkleinert.</numerusform>
            <numerusform>%n bestehende Pläne wurden verkleinert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bestehende Fotos wurden verkleinert.</source>
        <translation>
            <numerusform>%n bestehendes Foto wurde verkleinert.</numerusform>
            <numerusform>%n bestehende Fotos wurden verkleinert.</numerusform>
        </translation>
    </message>
</context>
</TS>
