<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QVlcPlayer</name>
    <message>
        <location filename="../../../player/engine/vlcapi_libvlc.cpp" line="182"/>
        <source>Title %1</source>
        <translation>Titre %1</translation>
    </message>
    <message>
        <location filename="../../../player/engine/vlcapi_libvlc.cpp" line="200"/>
        <source>Chapter %1</source>
        <translation>Chapitre %1</translation>
    </message>
</context>
</TS>
