<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>UxAboutDlg</name>
    <message>
        <location filename="../../../framework/windows/uxaboutdlg.ui" line="+14"/>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxaboutdlg.cpp" line="+75"/>
        <source>Version: %1</source>
        <translation>バージョン: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HomePage:</source>
        <translation>ホームページ:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support:</source>
        <translation>サポート:</translation>
    </message>
</context>
<context>
    <name>UxCopyright</name>
    <message>
        <location filename="../../../framework/core/uxcopyright.cpp" line="+29"/>
        <source>Copyright © %1. All rights reserved.</source>
        <translation>Copyright © %1. 無断転載を禁じます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <translation>Copyright © %1 %2. 無断転載を禁じます。</translation>
    </message>
</context>
<context>
    <name>UxProgressDialog</name>
    <message>
        <location filename="../../../framework/windows/uxprogressdialog.ui" line="+144"/>
        <location filename="../../../framework/windows/uxprogressdialog.cpp" line="+32"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>UxUpdateDialog</name>
    <message>
        <location filename="../../../framework/windows/uxupdatedialog.ui" line="+14"/>
        <location filename="../../../framework/windows/uxupdatedialog.cpp" line="+103"/>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <location line="+51"/>
        <location filename="../../../framework/windows/uxupdatedialog.cpp" line="+13"/>
        <source>A new version is available.Would you like to update now?</source>
        <translation>新しいバージョンが利用できます。今すぐアップデートしますか?</translation>
    </message>
    <message>
        <location line="+83"/>
        <location filename="../../../framework/windows/uxupdatedialog.cpp" line="-12"/>
        <source>Update Now</source>
        <translation>今すぐアップデート</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../../framework/windows/uxupdatedialog.cpp" line="+1"/>
        <source>Remind Me Later</source>
        <translation>後で通知する</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxupdatedialog.cpp" line="+9"/>
        <source>You have to update this program for the regular usage.</source>
        <translation>引き続き通常どおりご利用いただくには、このプログラムをアップデートする必要があります。</translation>
    </message>
</context>
</TS>
