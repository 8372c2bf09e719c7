<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>%1 (%2, %3 行)</source>
        <translation>%1 (%2, line %3)</translation>
    </message>
    <message>
        <source>アサート失敗</source>
        <translation>Assertion failed</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About Lumo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>アイコン</source>
        <translation>Icon</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>使い方: %1 [オプション]
ランプを押して、すべてのランプを点けるか消すかしてそろえるパズルです。

オプション:
  -h, --help         この説明を表示して終わります。
  -v, --version      バージョンを表示して終わります。
  --lang &lt;コード&gt;    表示の言語を選びます (%2)。
                     環境変数 LUMO_LANG でも選べます。
</source>
        <extracomment>The whole text of &quot;lumo --help&quot;. %1 is the program&apos;s name, %2 the codes of the languages (&quot;ja, de, en&quot;). Keep the option names as they are; align the descriptions as you like.</extracomment>
        <translation>Usage: %1 [options]
A lamp puzzle: press lamps until every lamp is lit, or every lamp is dark.

Options:
  -h, --help         Show this help and exit.
  -v, --version      Show the version and exit.
  --lang &lt;code&gt;      Play in this language (%2).
                     The LUMO_LANG environment variable does the same.
</translation>
    </message>
    <message>
        <source>%1: 知らないオプションです: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: unknown option: %2</translation>
    </message>
    <message>
        <source>%1: オプション %2 には値が要ります</source>
        <translation>%1: option %2 needs a value</translation>
    </message>
    <message>
        <source>%1: 余分な引数です: %2</source>
        <translation>%1: unexpected argument: %2</translation>
    </message>
</context>
<context>
    <name>FieldSizeDialog</name>
    <message>
        <source>フィールドの設定</source>
        <translation>Field Size</translation>
    </message>
    <message>
        <source>サイズ(&amp;S)</source>
        <translation>&amp;Size</translation>
    </message>
    <message>
        <source>よこ幅 (3 ~ 20)</source>
        <translation>Width (3–20)</translation>
    </message>
    <message>
        <source>たて幅 (3 ~ 20)</source>
        <translation>Height (3–20)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>よこ幅 (%1 ～ %2)</source>
        <extracomment>%1 and %2 are the smallest and largest number of lamps across.</extracomment>
        <translation>Width (%1–%2)</translation>
    </message>
    <message>
        <source>たて幅 (%1 ～ %2)</source>
        <extracomment>%1 and %2 are the smallest and largest number of lamps down.</extracomment>
        <translation>Height (%1–%2)</translation>
    </message>
    <message>
        <source>よこ幅</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>たて幅</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>よこ幅の増減</source>
        <translation>Change the width</translation>
    </message>
    <message>
        <source>よこ幅を増やす</source>
        <translation>Wider</translation>
    </message>
    <message>
        <source>よこ幅を減らす</source>
        <translation>Narrower</translation>
    </message>
    <message>
        <source>たて幅の増減</source>
        <translation>Change the height</translation>
    </message>
    <message>
        <source>たて幅を増やす</source>
        <translation>Taller</translation>
    </message>
    <message>
        <source>たて幅を減らす</source>
        <translation>Shorter</translation>
    </message>
    <message>
        <source>「%1」は入力できません。%2 から %3 までの数を数字で入力してください。</source>
        <extracomment>Said and shown when a character other than a digit is typed into an entry; %1 is that character, %2 and %3 the limits.</extracomment>
        <translation>“%1” cannot be typed here. Type a number from %2 to %3 in digits.</translation>
    </message>
    <message>
        <source>たて幅、%1 から %2 までの数</source>
        <extracomment>A screen reader&apos;s description of the height entry; %1 and %2 are the limits.</extracomment>
        <translation>Height: a number from %1 to %2</translation>
    </message>
    <message>
        <source>よこ幅、%1 から %2 までの数</source>
        <extracomment>A screen reader&apos;s description of the width entry; %1 and %2 are the limits.</extracomment>
        <translation>Width: a number from %1 to %2</translation>
    </message>
    <message>
        <source>%1 が最大です</source>
        <extracomment>Said when a number is brought down to, or stays at, the largest side; %1 is it.</extracomment>
        <translation>%1 is the largest</translation>
    </message>
    <message>
        <source>%1 が最小です</source>
        <extracomment>Said when a number is brought up to, or stays at, the smallest side; %1 is it.</extracomment>
        <translation>%1 is the smallest</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>ファイル「%1」: %2（%3）</source>
        <extracomment>%1 a file&apos;s path, %2 why it failed, %3 the system&apos;s own words</extracomment>
        <translation>File &quot;%1&quot;: %2 (%3)</translation>
    </message>
    <message>
        <source>ファイル「%1」: %2</source>
        <extracomment>%1 a file&apos;s path, %2 why it failed</extracomment>
        <translation>File &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>ファイルまたはフォルダーが見つかりません</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>読み取り専用のファイルです</source>
        <translation>The file is read-only</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation>The file system is read-only</translation>
    </message>
    <message>
        <source>ディスクの空きが足りません</source>
        <translation>Not enough space on the disk</translation>
    </message>
    <message>
        <source>ファイルではなくフォルダーです</source>
        <translation>It is a folder, not a file</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>It is not a regular file</translation>
    </message>
    <message>
        <source>ほかのユーザーが作ったシンボリックリンクなので使えません</source>
        <translation>It is a symbolic link made by another user, so it is not used</translation>
    </message>
    <message>
        <source>ゲームの実行ファイルそのものです</source>
        <translation>It is the game&apos;s own executable</translation>
    </message>
    <message>
        <source>ほかのプログラムが使用中です</source>
        <translation>Another program is using it</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>フォルダーではなくファイルです</source>
        <translation>It is a file, not a folder</translation>
    </message>
    <message>
        <source>フォルダーに新しいファイルを作れず、その場で書き換えると途中で止まったときに成績が失われるおそれがあります</source>
        <translation>No new file can be made in the folder, and rewriting the file in place could lose results if it stopped halfway</translation>
    </message>
    <message>
        <source>空いているファイル名がありません</source>
        <translation>No free file name is left</translation>
    </message>
    <message>
        <source>ファイルが大きすぎて成績の記録とは考えられないため、手を付けずに残しました</source>
        <translation>The file is too large to be a results history, so it was left untouched</translation>
    </message>
    <message>
        <source>ファイルを読み書きできません</source>
        <translation>The file cannot be read or written</translation>
    </message>
    <message>
        <source>ほかのユーザーのフォルダーなので使えません</source>
        <translation>It is another user&apos;s folder, so it is not used</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>次の成績は、一覧に表示していたものと同じだと確かめられなかったため、成績ファイル %1 に残してあります。次に起動したとき、一覧にまた表示されます。</source>
        <extracomment>After clearing the results list: the game could not make sure that these lines of the file (%1) are the games the list showed (another program changed the file), so it left them there.</extracomment>
        <translation>The following results could not be confirmed to be the ones the list showed, so they were left in the results file %1. They will show in the list again the next time the game starts.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>目的</source>
        <translation>The goal</translation>
    </message>
    <message>
        <source>ランプの並んだ盤面を、すべて点いた状態か、すべて消えた状態にそろえれば勝ちです。ランプをクリックすると、そのランプのまわりのいくつかが点いたり消えたりします。どのランプが変わるかは、選んでいるパターンで決まります。</source>
        <translation>Bring every lamp on the field to the same state: all lit, or all dark. Clicking a lamp switches a few lamps around it on or off; which ones depends on the pattern you have chosen.</translation>
    </message>
    <message>
        <source>パターン</source>
        <translation>Patterns</translation>
    </message>
    <message>
        <source>パターンは、ゲームをしていない間に「ゲーム」→「パターン」で選べます。図の真ん中が押したランプで、点いているランプが、一押しで切り替わるランプです。盤面の端では、はみ出した分は何も起こりません。</source>
        <translation>Choose a pattern under Game → Pattern while no game is running. In each drawing the highlighted lamp in the middle is the one you press, and the lit lamps are the ones a single press switches. At the edge of the field, whatever would fall outside it is simply left out.</translation>
    </message>
    <message>
        <source>十字: 押したランプと、その上下左右のランプ。</source>
        <translation>Cross: the pressed lamp and the lamps above, below, left and right of it.</translation>
    </message>
    <message>
        <source>×字: 押したランプと、その斜めの四つのランプ。</source>
        <translation>Diagonal cross: the pressed lamp and its four diagonal neighbours.</translation>
    </message>
    <message>
        <source>□字: 押したランプと、それを囲む八つのランプ。</source>
        <translation>Square: the pressed lamp and all eight lamps around it.</translation>
    </message>
    <message>
        <source>十字中抜き: 上下左右の四つのランプ。押したランプ自体は変わりません。</source>
        <translation>Hollow cross: the four lamps above, below, left and right. The pressed lamp itself stays as it is.</translation>
    </message>
    <message>
        <source>×字中抜き: 斜めの四つのランプ。押したランプ自体は変わりません。</source>
        <translation>Hollow diagonal cross: the four diagonal neighbours. The pressed lamp itself stays as it is.</translation>
    </message>
    <message>
        <source>□字中抜き: まわりの八つのランプ。押したランプ自体は変わりません。</source>
        <translation>Hollow square: the eight lamps around it. The pressed lamp itself stays as it is.</translation>
    </message>
    <message>
        <source>時間、クリック数、成績</source>
        <translation>Clock, clicks and results</translation>
    </message>
    <message>
        <source>「ゲーム」→「スタート」(F2) で盤面がばらばらになり、時計が動き出します。ステータスバーの右には、かかった時間と押した回数が 00:01:15#12 のように出ます。ステータスバーにマウスを置くと、いまのパターンと盤面の大きさが出ます。</source>
        <translation>Game → Start (F2) scrambles the field and starts the clock. The right of the status bar shows the time so far and the number of clicks, like 00:01:15#12. Rest the mouse on the status bar to see the current pattern and field size.</translation>
    </message>
    <message>
        <source>そろえると、時間、クリック数、パターン、盤面の大きさ、日付が「これまでの成績」に加わります。パターンと大きさごとに一番速い時間は太字です。見出しをクリックするとその列で並べ替わり、「成績のクリア」ですべて消せます。</source>
        <translation>When you solve the field, the time, clicks, pattern, field size and date are added to Game → Results. The fastest time for each pattern and field size is in bold. Click a column heading to sort by it; Clear Results deletes them all.</translation>
    </message>
    <message>
        <source>休憩とギブアップ</source>
        <translation>Pause and give up</translation>
    </message>
    <message>
        <source>「休憩」(P) で時計が止まり、その間はランプを押せません。同じ項目の「再開」で続けます。</source>
        <translation>Pause (P) stops the clock, and lamps can&apos;t be pressed until you choose Resume, the same menu item.</translation>
    </message>
    <message>
        <source>「ギブアップ」でゲームをやめます。そのあと答えを見ることにすると、押すべきランプを一つずつ点滅させてから押し、盤面がそろうまで見せます。Esc キーで途中でやめられます。成績には残りません。</source>
        <translation>Give Up ends the game. If you then choose to see the answer, the game blinks each lamp that still needs pressing, presses it, and carries on until the field is solved. Press Esc to stop it early. A game you give up is not added to the results.</translation>
    </message>
    <message>
        <source>キー操作</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>矢印キー</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>最初の一押しでカーソル (白黒の枠) を出し、次から動かします。端で止まります。</source>
        <translation>The first press shows the cursor (a black and white frame); after that they move it. It stops at the edges.</translation>
    </message>
    <message>
        <source>Home、End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>行の最初か最後のランプへ移ります。</source>
        <translation>Jump to the first or last lamp in the row.</translation>
    </message>
    <message>
        <source>Space、Enter</source>
        <translation>Space, Enter</translation>
    </message>
    <message>
        <source>カーソルの下のランプを押します。クリックと同じです。</source>
        <translation>Press the lamp under the cursor, just like a click.</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Start a game</translation>
    </message>
    <message>
        <source>P、Pause</source>
        <translation>P, Pause</translation>
    </message>
    <message>
        <source>休憩と再開</source>
        <translation>Pause and resume</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>答えの再生をすぐにやめます。盤面はそのままです。</source>
        <translation>Stop the answer replay at once; the field stays as it is.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>この説明</source>
        <translation>This help</translation>
    </message>
    <message>
        <source>ファイルの場所</source>
        <translation>Where your files are kept</translation>
    </message>
    <message>
        <source>設定 (盤面の大きさとパターン) は %1 に、ゲームを閉じるときに保存されます。成績は %2 に、勝ったその場で書き足されます。</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the results file&apos;s.</extracomment>
        <translation>Your settings (field size and pattern) are saved in %1 when the game closes. Each game you win is added to your results in %2 the moment you win it.</translation>
    </message>
    <message>
        <source>自分で書き込めるフォルダーから動かしたゲームは、実行ファイルの横にこの二つを置きます。インストールしたゲームは、設定を ~/.config/lumo に、成績を ~/.local/share/lumo に置きます。</source>
        <translation>A copy of the game run from a folder you can write to keeps these two files beside its executable. An installed game keeps its settings in ~/.config/lumo and its results in ~/.local/share/lumo.</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>キーボードでは、Ctrl+1 から Ctrl+6 で左から数えてその番目の列で並べ替わり、同じキーをもう一度押すと逆の順になります。Esc キーで閉じます。</source>
        <translation>From the keyboard, Ctrl+1 to Ctrl+6 sort by the first to the sixth column from the left, and the same key again reverses the order. Esc closes the list.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <extracomment>A line of the keys in How to Play: %1 the key (in bold), %2 what it does.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>F10、Alt</source>
        <translation>F10, Alt</translation>
    </message>
    <message>
        <source>メニューバーへ移ります。</source>
        <translation>Go to the menu bar.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>待機中</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>遊戯中</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>休憩中</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>設定中</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>解答中</source>
        <translation>Solving</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>スタート(&amp;S)</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>休憩(&amp;P)</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>ギブアップ(&amp;G)</source>
        <translation>&amp;Give Up</translation>
    </message>
    <message>
        <source>フィールド(&amp;F)...</source>
        <translation>&amp;Field Size...</translation>
    </message>
    <message>
        <source>パターン(&amp;P)</source>
        <translation>Patter&amp;n</translation>
    </message>
    <message>
        <source>十字(&amp;1)</source>
        <translation>&amp;1 Cross</translation>
    </message>
    <message>
        <source>×字(&amp;2)</source>
        <translation>&amp;2 Diagonal Cross</translation>
    </message>
    <message>
        <source>□字(&amp;3)</source>
        <translation>&amp;3 Square</translation>
    </message>
    <message>
        <source>十字中抜き(&amp;4)</source>
        <translation>&amp;4 Hollow Cross</translation>
    </message>
    <message>
        <source>×字中抜き(&amp;5)</source>
        <translation>&amp;5 Hollow Diagonal Cross</translation>
    </message>
    <message>
        <source>□字中抜き(&amp;6)</source>
        <translation>&amp;6 Hollow Square</translation>
    </message>
    <message>
        <source>これまでの成績(&amp;S)...</source>
        <translation>&amp;Results...</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>その他(&amp;O)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>遊び方(&amp;H)…</source>
        <translation>&amp;How to Play...</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation>&amp;About Lumo...</translation>
    </message>
    <message>
        <source>Now Status<byte value="xd"/>
Pattern : %1, Field : %2</source>
        <extracomment>Tooltip of the status bar. %1 is the pattern&apos;s short name, %2 the field size (&quot;5 × 5&quot;).</extracomment>
        <translation>Status<byte value="xd"/>
Pattern: %1, Field: %2</translation>
    </message>
    <message>
        <source>再開(&amp;P)</source>
        <translation>Res&amp;ume</translation>
    </message>
    <message numerus="yes">
        <source>くりあ<byte value="xd"/>
<byte value="xd"/>
クリック : %n 回</source>
        <extracomment>The win message; %n is the number of clicks.</extracomment>
        <translation>
            <numerusform>Cleared!<byte value="xd"/>
<byte value="xd"/>
Solved in %n click.</numerusform>
            <numerusform>Cleared!<byte value="xd"/>
<byte value="xd"/>
Solved in %n clicks.</numerusform>
        </translation>
    </message>
    <message>
        <source>ギブアップ？</source>
        <translation>Give up this game?</translation>
    </message>
    <message numerus="yes">
        <source>ギブアップ<byte value="xd"/>
<byte value="xd"/>
クリック : %n 回</source>
        <extracomment>After giving up; %n is the number of clicks made.</extracomment>
        <translation>
            <numerusform>You gave up.<byte value="xd"/>
<byte value="xd"/>
You had made %n click.</numerusform>
            <numerusform>You gave up.<byte value="xd"/>
<byte value="xd"/>
You had made %n clicks.</numerusform>
        </translation>
    </message>
    <message>
        <source>この先の答えをご覧になりますか？</source>
        <translation>Would you like to watch the rest of the answer?</translation>
    </message>
    <message>
        <source>以上です。<byte value="xd"/>
次回も頑張ってください。</source>
        <translation>That&apos;s the whole answer.<byte value="xd"/>
Better luck next time!</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>The field size in the status bar&apos;s tooltip: %1 lamps across, %2 down.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>読込中…</source>
        <extracomment>In the status bar while the results history is read at start-up.</extracomment>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>保存中…</source>
        <extracomment>In the status bar while a save waits for the disk or for another copy&apos;s lock.</extracomment>
        <translation>Saving…</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>＋</source>
        <extracomment>Short name of the cross pattern (a plus sign), in the results list and the status hint.</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>×</source>
        <extracomment>Short name of the diagonal cross pattern.</extracomment>
        <translation>×</translation>
    </message>
    <message>
        <source>□</source>
        <extracomment>Short name of the 3 by 3 square pattern.</extracomment>
        <translation>□</translation>
    </message>
    <message>
        <source>＋抜</source>
        <extracomment>Short name of the cross without the pressed lamp.</extracomment>
        <translation>+ hollow</translation>
    </message>
    <message>
        <source>×抜</source>
        <extracomment>Short name of the diagonal cross without the pressed lamp.</extracomment>
        <translation>× hollow</translation>
    </message>
    <message>
        <source>□抜</source>
        <extracomment>Short name of the square without the pressed lamp.</extracomment>
        <translation>□ hollow</translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>これまでの成績</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>成績のクリア</source>
        <translation>Clear Results</translation>
    </message>
    <message>
        <source>これまでの成績データを全て削除しますか？</source>
        <translation>Delete all your results?</translation>
    </message>
    <message>
        <source>成績の一覧</source>
        <translation>List of results</translation>
    </message>
    <message>
        <source>番号順 (記録した順) に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by its number column.</extracomment>
        <translation>Sorted by number, in the order recorded</translation>
    </message>
    <message>
        <source>番号の大きい順 (新しい記録から) に並べ替えました</source>
        <translation>Sorted by number, latest first</translation>
    </message>
    <message>
        <source>時間の短い順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by time.</extracomment>
        <translation>Sorted by time, fastest first</translation>
    </message>
    <message>
        <source>時間の長い順に並べ替えました</source>
        <translation>Sorted by time, slowest first</translation>
    </message>
    <message>
        <source>クリックの少ない順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by clicks.</extracomment>
        <translation>Sorted by clicks, fewest first</translation>
    </message>
    <message>
        <source>クリックの多い順に並べ替えました</source>
        <translation>Sorted by clicks, most first</translation>
    </message>
    <message>
        <source>パターンのメニュー順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by pattern (the order of the Pattern menu).</extracomment>
        <translation>Sorted by pattern, in menu order</translation>
    </message>
    <message>
        <source>パターンのメニューの逆順に並べ替えました</source>
        <translation>Sorted by pattern, in reverse menu order</translation>
    </message>
    <message>
        <source>フィールドの小さい順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by field size (width first, then height).</extracomment>
        <translation>Sorted by field size, smallest first</translation>
    </message>
    <message>
        <source>フィールドの大きい順に並べ替えました</source>
        <translation>Sorted by field size, largest first</translation>
    </message>
    <message>
        <source>日付の古い順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by date.</extracomment>
        <translation>Sorted by date, oldest first</translation>
    </message>
    <message>
        <source>日付の新しい順に並べ替えました</source>
        <translation>Sorted by date, newest first</translation>
    </message>
</context>
<context>
    <name>ResultsModel</name>
    <message>
        <source>番号</source>
        <extracomment>Column of the results list: the row&apos;s place in the history.</extracomment>
        <translation>No.</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>クリック</source>
        <translation>Clicks</translation>
    </message>
    <message>
        <source>パターン</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>フィールド</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>SaveReport</name>
    <message>
        <source>設定と成績を保存できませんでした。</source>
        <translation>Your settings and results could not be saved.</translation>
    </message>
    <message>
        <source>設定を保存できませんでした。</source>
        <translation>Your settings could not be saved.</translation>
    </message>
    <message>
        <source>成績を保存できませんでした。</source>
        <translation>Your results could not be saved.</translation>
    </message>
    <message>
        <source>最後まで読み込めなかったため、書き換えずに残しました（%1）。</source>
        <extracomment>%1 why the file could not be read</extracomment>
        <translation>It could not be read to the end, so it was left as it was (%1).</translation>
    </message>
    <message>
        <source>%1。</source>
        <extracomment>%1 why the file could not be written</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>今回の成績は次のファイルにも保存できず、失われました。<byte value="xd"/>
%1<byte value="xd"/>
%2。</source>
        <extracomment>%1 the recovery file&apos;s path, %2 why it could not be written</extracomment>
        <translation>This session&apos;s results could not be saved in this file either, and are lost:<byte value="xd"/>
%1<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>次の行を成績ファイルの最後に書き足せば、成績を取り戻せます。<byte value="xd"/>
%1</source>
        <extracomment>%1 the lost results, one line each, as the results file holds them</extracomment>
        <translation>To get them back, add these lines to the end of the results file:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>保存のためのロックを取得できません（%1）</source>
        <extracomment>%1 why the lock could not be had</extracomment>
        <translation>The lock for saving could not be taken (%1)</translation>
    </message>
    <message>
        <source>メモリが足りないため、成績と設定を保存できなかったおそれがあります。</source>
        <translation>Memory ran out, so your results and settings may not have been saved.</translation>
    </message>
    <message>
        <source>次の成績は次のファイルに保存しました。成績ファイルに書き込めるようになったら、ゲームが自動で成績ファイルに戻します。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 the recovery file&apos;s path, %2 the results just put there, one line each, as the results file holds them</extracomment>
        <translation>These results were saved in this file instead. When the results file can be written again, the game moves them back by itself.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>次のファイルに保存していた成績を成績ファイルに戻しました。<byte value="xd"/>
%1</source>
        <extracomment>%1 the recovery file the result was kept in</extracomment>
        <translation>The result kept in this file was moved back into the results file:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>次のファイルに保存していた成績 %2 件を成績ファイルに戻しました。<byte value="xd"/>
%1</source>
        <extracomment>%1 the recovery file the results were kept in, %2 how many results (2 or more)</extracomment>
        <translation>The %2 results kept in this file were moved back into the results file:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>成績は成績ファイルに書き込みましたが、ディスクに確実に記録されたかどうかを確かめられませんでした（%2）。書き足し直す必要はありません。<byte value="xd"/>
%1</source>
        <extracomment>%1 the results file, %2 why the flush to the disk failed</extracomment>
        <translation>The result was written to the results file, but whether it safely reached the disk could not be confirmed (%2). There is no need to add it again.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>次のファイルには成績が保存されていますが、ゲームが書いたときのままではないため、ゲームは成績ファイルに戻さず、消さずに残しています。中の成績を戻すには、その行を成績ファイルの最後に書き足してください。<byte value="xd"/>
%1</source>
        <extracomment>%1 a recovery file that no longer holds just what the game wrote (the player changed it)</extracomment>
        <translation>This file holds results, but it is no longer as the game wrote it, so the game neither moves them back into the results file nor deletes the file. To get them back, add its lines at the end of the results file yourself.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>次の成績はまだ成績ファイルに戻せず、次のファイルに残っています。成績ファイルに書き込めるようになったら、ゲームが自動で成績ファイルに戻します。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 a recovery file, %2 the results it holds, one line each, as the results file holds them</extracomment>
        <translation>These results could not be moved back into the results file yet and are still in this file. When the results file can be written again, the game moves them back by itself.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>情報</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>TAnnouncements</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A lamp and its state in a screen reader&apos;s summary of a press: %1 the lamp (&quot;Row 2, column 3&quot;), %2 its state.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 を押しました (%2のまま)</source>
        <extracomment>A press of a hollow pattern leaves the pressed lamp as it was; %1 the lamp, %2 its state.</extracomment>
        <translation>%1 pressed, stays %2</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Joins the lamps of a press summary&apos;s list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>ほかに変わったランプ: %1</source>
        <extracomment>After the pressed lamp: the other lamps the press changed; %1 lists them with their states.</extracomment>
        <translation>also changed: %1</translation>
    </message>
    <message numerus="yes">
        <source>ほかに %n 個が変わり、うち %1 個が点灯</source>
        <extracomment>After the pressed lamp, when many others changed: %n how many, %1 how many of them are lit now.</extracomment>
        <translation>
            <numerusform>also changed: %n lamp, %1 now lit</numerusform>
            <numerusform>also changed: %n lamps, %1 now lit</numerusform>
        </translation>
    </message>
    <message>
        <source>%1。%2</source>
        <extracomment>The two parts of a press summary: %1 the pressed lamp, %2 the others.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>ゲームが始まっていません。F2 キーで始めます。</source>
        <extracomment>A lamp was pressed while no game runs.</extracomment>
        <translation>No game is running. Press F2 to start one.</translation>
    </message>
    <message>
        <source>休憩中はランプを押せません。P キーで再開します。</source>
        <extracomment>A lamp was pressed during a pause.</extracomment>
        <translation>The game is paused: lamps cannot be pressed. Press P to resume.</translation>
    </message>
    <message>
        <source>答えの再生中はランプを押せません。</source>
        <extracomment>A lamp was pressed while the answer is replayed.</extracomment>
        <translation>The answer is being replayed: lamps cannot be pressed.</translation>
    </message>
    <message>
        <source>ゲーム開始。%2 個のうち %1 個が点灯しています。</source>
        <extracomment>A game has started; %1 lamps of %2 are lit.</extracomment>
        <translation>Game started: %1 of %2 lamps are lit.</translation>
    </message>
    <message>
        <source>休憩中。P キーで再開します。</source>
        <extracomment>The game was paused.</extracomment>
        <translation>Paused. Press P to resume.</translation>
    </message>
    <message>
        <source>再開しました。</source>
        <extracomment>The game goes on after a pause.</extracomment>
        <translation>Resumed.</translation>
    </message>
    <message>
        <source>答え: %1 を押します</source>
        <extracomment>The answer replay is about to press this lamp; %1 the lamp.</extracomment>
        <translation>Answer: pressing %1</translation>
    </message>
    <message numerus="yes">
        <source>全部そろいました。時間 %1、クリック %n 回。</source>
        <extracomment>Every lamp is alike: the game is won in the time %1 (in words) with %n clicks.</extracomment>
        <translation>
            <numerusform>Solved with %n click in %1.</numerusform>
            <numerusform>Solved with %n clicks in %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1時間%2分%3秒</source>
        <extracomment>A time in words for a screen reader: %1 hours, %2 minutes, %3 seconds.</extracomment>
        <translation>%1 hours %2 minutes %3 seconds</translation>
    </message>
    <message>
        <source>フィールドを よこ %1、たて %2 にしました。ランプはすべて消灯しています。</source>
        <extracomment>The field got a new size from the field size dialog: %1 lamps across, %2 down, all dark.</extracomment>
        <translation>The field is now %1 lamps across and %2 down, every lamp dark.</translation>
    </message>
</context>
<context>
    <name>TFieldAccess</name>
    <message>
        <source>%1行目 %2列目</source>
        <extracomment>A lamp of the field as a screen reader names it; %1 is its row, %2 its column, both counted from 1.</extracomment>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source>点灯</source>
        <extracomment>Said by a screen reader after a lamp&apos;s name.</extracomment>
        <translation>lit</translation>
    </message>
    <message>
        <source>消灯</source>
        <translation>dark</translation>
    </message>
</context>
<context>
    <name>TFieldImage</name>
    <message>
        <source>フィールド</source>
        <translation>Lamps</translation>
    </message>
    <message>
        <source>ランプの並ぶ盤面です。矢印キーでカーソルを動かし、スペースキーかEnterキーでランプを押します。</source>
        <translation>The field of lamps. Move the cursor with the arrow keys; press a lamp with Space or Enter.</translation>
    </message>
</context>
<context>
    <name>TStatusPanels</name>
    <message>
        <source>ゲームの状態</source>
        <translation>Game status</translation>
    </message>
    <message>
        <source>経過時間とクリック数</source>
        <translation>Time played and clicks</translation>
    </message>
    <message>
        <source>状態: %1</source>
        <extracomment>A screen reader&apos;s words for the status bar&apos;s state panel; %1 is the state shown.</extracomment>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>経過時間 %1時間%2分%3秒、クリック %4回</source>
        <extracomment>A screen reader&apos;s words for the clock panel &quot;01:02:03#45&quot;: hours, minutes, seconds, clicks.</extracomment>
        <translation>Time %1 h %2 min %3 s, clicks: %4</translation>
    </message>
</context>
<context>
    <name>WindowFiles</name>
    <message>
        <source>保存に時間がかかっているため、保存が終わる前にゲームを終了します。</source>
        <extracomment>The close waited for the saves as long as it could; what follows was not saved yet.</extracomment>
        <translation>Saving is taking too long, so the game ends before it has finished saving.</translation>
    </message>
    <message>
        <source>次の成績は %1 に保存できていないかもしれません。</source>
        <extracomment>%1 is the results file; the rows of the won games follow on their own lines.</extracomment>
        <translation>The following results may not have been saved in %1.</translation>
    </message>
    <message>
        <source>成績のクリアが %1 に保存できていないかもしれません。</source>
        <extracomment>%1 is the results file.</extracomment>
        <translation>Clearing the results may not have been saved in %1.</translation>
    </message>
    <message>
        <source>フィールドの大きさとパターンの設定が保存できていないかもしれません。</source>
        <translation>The field size and pattern settings may not have been saved.</translation>
    </message>
    <message>
        <source>成績ファイルが大きすぎるため、読み込みませんでした。ファイルはそのままにしてあります。<byte value="xd"/>
%1</source>
        <extracomment>At start-up; %1 is the results file, far larger than any real history.</extracomment>
        <translation>The results file is too large, so it was not read. The file has been left as it is.<byte value="xd"/>
%1</translation>
    </message>
</context>
</TS>
