<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Open File...</source>
        <translation>ファイルを開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>ファイルを開く...</translation>
    </message>
    <message>
        <source>Open Disc...</source>
        <translation>ディスクを開く...</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>環境設定(&amp;P)</translation>
    </message>
    <message>
        <source>Full Screen/Restore</source>
        <translation>全画面表示/元に戻す</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>左右反転ステレオ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Dolbys</source>
        <translation>ドルビーサラウンド</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>ミュート解除</translation>
    </message>
    <message>
        <source>Mute off/Mute</source>
        <translation>ミュート解除/ミュート</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>ブレンド</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Bob</source>
        <translation>ボブ</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>リニア</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Yadif</source>
        <translation>Yadif</translation>
    </message>
    <message>
        <source>Yadif (2X)</source>
        <translation>Yadif (2X)</translation>
    </message>
    <message>
        <source>Phosphor</source>
        <translation>フォスファー</translation>
    </message>
    <message>
        <source>Film NTSC (IVTC)</source>
        <translation>フィルムNTSC (IVTC)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Previous Title</source>
        <translation>前のタイトル</translation>
    </message>
    <message>
        <source>Previous Chapter</source>
        <translation>前のチャプター</translation>
    </message>
    <message>
        <source>Next Title</source>
        <translation>次のタイトル</translation>
    </message>
    <message>
        <source>Next Chapter</source>
        <translation>次のチャプター</translation>
    </message>
    <message>
        <source>5.1</source>
        <translation>5.1</translation>
    </message>
    <message>
        <source>2 Front 2 Rear</source>
        <translation>フロント2・リア2</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>A/52 over S/PDIF</source>
        <translation>S/PDIF経由のA/52</translation>
    </message>
    <message>
        <source>Half Size</source>
        <translation>1/2サイズ</translation>
    </message>
    <message>
        <source>Normal Size</source>
        <translation>標準サイズ</translation>
    </message>
    <message>
        <source>Double Size</source>
        <translation>2倍サイズ</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>Navigation Panel</source>
        <translation>ナビゲーションパネル</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Open Disc</source>
        <translation>ディスクを開く</translation>
    </message>
    <message>
        <source>--:--:--</source>
        <translation>--:--:--</translation>
    </message>
    <message>
        <source>Navigational slider</source>
        <translation>再生位置スライダー</translation>
    </message>
    <message>
        <source>Playing:</source>
        <translation>再生中:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Navigation panel </source>
        <translation>ナビゲーションパネル </translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Open snapshot folder</source>
        <translation>スナップショットフォルダーを開く</translation>
    </message>
    <message>
        <source>Adjust volume</source>
        <translation>音量を調整</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>チャプター</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>オーディオトラック</translation>
    </message>
    <message>
        <source>Audio Channel</source>
        <translation>オーディオチャンネル</translation>
    </message>
    <message>
        <source>Audio Device</source>
        <translation>オーディオデバイス</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>ビデオトラック</translation>
    </message>
    <message>
        <source>Subtitle Track</source>
        <translation>字幕トラック</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>インターレース解除</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
</TS>
