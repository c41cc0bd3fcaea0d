<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MainWindow</name>
    <message>
        <source>The snapshot could not be saved in the folder &quot;%1&quot;. Choose another snapshot folder in the preferences.</source>
        <translation>La capture n’a pas pu être enregistrée dans le dossier « %1 ». Choisissez un autre dossier des captures dans les préférences.</translation>
    </message>
</context>
</TS>
