<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>UxColorDialog</name>
    <message>
        <location filename="../../../framework/pickers/uxcolordialog.cpp" line="59"/>
        <source>Select Color</source>
        <translation>色の選択</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolordialog.cpp" line="184"/>
        <source>&amp;Basic colors</source>
        <translation>基本色(&amp;B)</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolordialog.cpp" line="185"/>
        <source>&amp;Custom colors</source>
        <translation>カスタム色(&amp;C)</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolordialog.cpp" line="186"/>
        <source>&amp;Add to Custom Colors</source>
        <translation>カスタム色に追加(&amp;A)</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolordialog.cpp" line="190"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolordialog.cpp" line="191"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolorshower.cpp" line="93"/>
        <source>Hu&amp;e:</source>
        <translation>色相(&amp;E):</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolorshower.cpp" line="94"/>
        <source>&amp;Sat:</source>
        <translation>彩度(&amp;S):</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolorshower.cpp" line="95"/>
        <source>&amp;Val:</source>
        <translation>明度(&amp;V):</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolorshower.cpp" line="96"/>
        <source>&amp;Red:</source>
        <translation>赤(&amp;R):</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolorshower.cpp" line="97"/>
        <source>&amp;Green:</source>
        <translation>緑(&amp;G):</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolorshower.cpp" line="98"/>
        <source>Bl&amp;ue:</source>
        <translation>青(&amp;U):</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolorshower.cpp" line="99"/>
        <source>A&amp;lpha channel:</source>
        <translation>アルファ チャンネル(&amp;L):</translation>
    </message>
</context>
<context>
    <name>UxFontDialog</name>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="46"/>
        <source>Any</source>
        <translation>すべて</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="47"/>
        <source>Latin</source>
        <translation>ラテン文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="47"/>
        <source>Greek</source>
        <translation>ギリシャ文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="48"/>
        <source>Cyrillic</source>
        <translation>キリル文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="48"/>
        <source>Armenian</source>
        <translation>アルメニア文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="49"/>
        <source>Hebrew</source>
        <translation>ヘブライ文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="49"/>
        <source>Arabic</source>
        <translation>アラビア文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="50"/>
        <source>Syriac</source>
        <translation>シリア文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="50"/>
        <source>Thaana</source>
        <translation>ターナ文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="51"/>
        <source>Devanagari</source>
        <translation>デーヴァナーガリー文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="51"/>
        <source>Bengali</source>
        <translation>ベンガル文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="52"/>
        <source>Gurmukhi</source>
        <translation>グルムキー文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="52"/>
        <source>Gujarati</source>
        <translation>グジャラート文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="53"/>
        <source>Oriya</source>
        <translation>オリヤー文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="53"/>
        <source>Tamil</source>
        <translation>タミル文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="54"/>
        <source>Telugu</source>
        <translation>テルグ文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="54"/>
        <source>Kannada</source>
        <translation>カンナダ文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="55"/>
        <source>Malayalam</source>
        <translation>マラヤーラム文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="55"/>
        <source>Sinhala</source>
        <translation>シンハラ文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="56"/>
        <source>Thai</source>
        <translation>タイ文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="56"/>
        <source>Lao</source>
        <translation>ラオ文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="57"/>
        <source>Tibetan</source>
        <translation>チベット文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="57"/>
        <source>Myanmar</source>
        <translation>ミャンマー文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="58"/>
        <source>Georgian</source>
        <translation>ジョージア文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="58"/>
        <source>Khmer</source>
        <translation>クメール文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="59"/>
        <source>Simplified Chinese</source>
        <translation>中国語 (簡体字)</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="60"/>
        <source>Traditional Chinese</source>
        <translation>中国語 (繁体字)</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="60"/>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="61"/>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="61"/>
        <source>Vietnamese</source>
        <translation>ベトナム語</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="62"/>
        <source>Symbol</source>
        <translation>記号</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="62"/>
        <source>Ogham</source>
        <translation>オガム文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="63"/>
        <source>Runic</source>
        <translation>ルーン文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="63"/>
        <source>N&apos;Ko</source>
        <translation>ンコ文字</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="97"/>
        <source>Select Font</source>
        <translation>フォントの選択</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="252"/>
        <source>&amp;Font</source>
        <translation>フォント(&amp;F)</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="253"/>
        <source>Font st&amp;yle</source>
        <translation>スタイル(&amp;Y)</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="254"/>
        <source>&amp;Size</source>
        <translation>サイズ(&amp;S)</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="255"/>
        <source>Effects</source>
        <translation>効果</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="256"/>
        <source>Stri&amp;keout</source>
        <translation>取り消し線(&amp;K)</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="257"/>
        <source>&amp;Underline</source>
        <translation>下線(&amp;U)</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="258"/>
        <source>Sample</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="259"/>
        <source>Wr&amp;iting System</source>
        <translation>文字体系(&amp;I)</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="262"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="263"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
</TS>
