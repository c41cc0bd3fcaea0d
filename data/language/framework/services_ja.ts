<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Framework_String</name>
    <message>
        <location filename="../../../framework/core/framework.cpp" line="117"/>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <location filename="../../../framework/core/framework.cpp" line="118"/>
        <source>You have to update this program for the regular usage.</source>
        <translation>引き続き通常どおりご利用いただくには、このプログラムをアップデートする必要があります。</translation>
    </message>
</context>
<context>
    <name>UxApplicationUpdate</name>
    <message>
        <location filename="../../../framework/core/uxapplicationupdate.cpp" line="68"/>
        <source>No network support.</source>
        <translation>ネットワークを利用できません。</translation>
    </message>
    <message>
        <location filename="../../../framework/core/uxapplicationupdate.cpp" line="154"/>
        <source>Failed to connect network, please check your device and network connection.</source>
        <translation>ネットワークに接続できませんでした。デバイスとネットワーク接続を確認してください。</translation>
    </message>
    <message>
        <location filename="../../../framework/core/uxapplicationupdate.cpp" line="155"/>
        <source>Error code: %1.</source>
        <translation>エラーコード: %1。</translation>
    </message>
    <message>
        <location filename="../../../framework/core/uxapplicationupdate.cpp" line="169"/>
        <source>Server response error.</source>
        <translation>サーバーの応答にエラーがあります。</translation>
    </message>
    <message>
        <location filename="../../../framework/core/uxapplicationupdate.cpp" line="174"/>
        <source>The current version is the latest version.</source>
        <translation>現在のバージョンが最新バージョンです。</translation>
    </message>
</context>
</TS>
