<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>%1 (%2, %3 行)</source>
        <translation>%1（%2，第 %3 行）</translation>
    </message>
    <message>
        <source>アサート失敗</source>
        <translation>断言失败</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>关于 Lumo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>アイコン</source>
        <translation>图标</translation>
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
        <translation>用法：%1 [选项]
一个点灯谜题：按下灯，直到所有的灯都亮着，或者都熄灭。

选项：
  -h, --help         显示本帮助并退出。
  -v, --version      显示版本并退出。
  --lang &lt;code&gt;      使用此语言（%2）。
                     环境变量 LUMO_LANG 的作用相同。
</translation>
    </message>
    <message>
        <source>%1: 知らないオプションです: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1：未知选项：%2</translation>
    </message>
    <message>
        <source>%1: オプション %2 には値が要ります</source>
        <translation>%1：选项 %2 需要一个值</translation>
    </message>
    <message>
        <source>%1: 余分な引数です: %2</source>
        <translation>%1：多余的参数：%2</translation>
    </message>
</context>
<context>
    <name>FieldSizeDialog</name>
    <message>
        <source>フィールドの設定</source>
        <translation>棋盘大小</translation>
    </message>
    <message>
        <source>サイズ(&amp;S)</source>
        <translation>大小(&amp;S)</translation>
    </message>
    <message>
        <source>よこ幅 (3 ~ 20)</source>
        <translation>宽度（3–20）</translation>
    </message>
    <message>
        <source>たて幅 (3 ~ 20)</source>
        <translation>高度（3–20）</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>よこ幅 (%1 ～ %2)</source>
        <extracomment>%1 and %2 are the smallest and largest number of lamps across.</extracomment>
        <translation>宽度（%1–%2）</translation>
    </message>
    <message>
        <source>たて幅 (%1 ～ %2)</source>
        <extracomment>%1 and %2 are the smallest and largest number of lamps down.</extracomment>
        <translation>高度（%1–%2）</translation>
    </message>
    <message>
        <source>よこ幅</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>たて幅</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>よこ幅の増減</source>
        <translation>调整宽度</translation>
    </message>
    <message>
        <source>よこ幅を増やす</source>
        <translation>加宽</translation>
    </message>
    <message>
        <source>よこ幅を減らす</source>
        <translation>减窄</translation>
    </message>
    <message>
        <source>たて幅の増減</source>
        <translation>调整高度</translation>
    </message>
    <message>
        <source>たて幅を増やす</source>
        <translation>加高</translation>
    </message>
    <message>
        <source>たて幅を減らす</source>
        <translation>减低</translation>
    </message>
    <message>
        <source>「%1」は入力できません。%2 から %3 までの数を数字で入力してください。</source>
        <extracomment>Said and shown when a character other than a digit is typed into an entry; %1 is that character, %2 and %3 the limits.</extracomment>
        <translation>这里不能输入“%1”。请用数字输入 %2 到 %3 之间的数。</translation>
    </message>
    <message>
        <source>たて幅、%1 から %2 までの数</source>
        <extracomment>A screen reader&apos;s description of the height entry; %1 and %2 are the limits.</extracomment>
        <translation>高度，%1 到 %2 之间的数</translation>
    </message>
    <message>
        <source>よこ幅、%1 から %2 までの数</source>
        <extracomment>A screen reader&apos;s description of the width entry; %1 and %2 are the limits.</extracomment>
        <translation>宽度，%1 到 %2 之间的数</translation>
    </message>
    <message>
        <source>%1 が最大です</source>
        <extracomment>Said when a number is brought down to, or stays at, the largest side; %1 is it.</extracomment>
        <translation>最大为 %1</translation>
    </message>
    <message>
        <source>%1 が最小です</source>
        <extracomment>Said when a number is brought up to, or stays at, the smallest side; %1 is it.</extracomment>
        <translation>最小为 %1</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>ファイル「%1」: %2（%3）</source>
        <extracomment>%1 a file&apos;s path, %2 why it failed, %3 the system&apos;s own words</extracomment>
        <translation>文件“%1”：%2（%3）</translation>
    </message>
    <message>
        <source>ファイル「%1」: %2</source>
        <extracomment>%1 a file&apos;s path, %2 why it failed</extracomment>
        <translation>文件“%1”：%2</translation>
    </message>
    <message>
        <source>ファイルまたはフォルダーが見つかりません</source>
        <translation>找不到文件或文件夹</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>没有访问权限</translation>
    </message>
    <message>
        <source>読み取り専用のファイルです</source>
        <translation>文件是只读的</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation>文件系统是只读的</translation>
    </message>
    <message>
        <source>ディスクの空きが足りません</source>
        <translation>磁盘空间不足</translation>
    </message>
    <message>
        <source>ファイルではなくフォルダーです</source>
        <translation>这是文件夹，不是文件</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>这不是普通文件</translation>
    </message>
    <message>
        <source>ほかのユーザーが作ったシンボリックリンクなので使えません</source>
        <translation>这是其他用户创建的符号链接，因此不使用</translation>
    </message>
    <message>
        <source>ゲームの実行ファイルそのものです</source>
        <translation>这是游戏本身的可执行文件</translation>
    </message>
    <message>
        <source>ほかのプログラムが使用中です</source>
        <translation>另一个程序正在使用它</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>フォルダーではなくファイルです</source>
        <translation>这是文件，不是文件夹</translation>
    </message>
    <message>
        <source>フォルダーに新しいファイルを作れず、その場で書き換えると途中で止まったときに成績が失われるおそれがあります</source>
        <translation>无法在该文件夹中新建文件，而原地重写文件若中途停止，可能会丢失成绩</translation>
    </message>
    <message>
        <source>空いているファイル名がありません</source>
        <translation>没有可用的文件名了</translation>
    </message>
    <message>
        <source>ファイルを読み書きできません</source>
        <translation>无法读写该文件</translation>
    </message>
    <message>
        <source>ほかのユーザーのフォルダーなので使えません</source>
        <translation>这是其他用户的文件夹，因此不使用</translation>
    </message>
    <message>
        <source>ファイルが大きすぎて成績の記録とは考えられないため、手を付けずに残しました</source>
        <translation>文件太大，不可能是成绩记录，因此未作改动</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>次の成績は、一覧に表示していたものと同じだと確かめられなかったため、成績ファイル %1 に残してあります。次に起動したとき、一覧にまた表示されます。</source>
        <extracomment>After clearing the results list: the game could not make sure that these lines of the file (%1) are the games the list showed (another program changed the file), so it left them there.</extracomment>
        <translation>无法确认以下成绩就是列表中显示的那些，因此它们仍保留在成绩文件 %1 中。下次启动游戏时，它们会再次出现在列表中。</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>目的</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>ランプの並んだ盤面を、すべて点いた状態か、すべて消えた状態にそろえれば勝ちです。ランプをクリックすると、そのランプのまわりのいくつかが点いたり消えたりします。どのランプが変わるかは、選んでいるパターンで決まります。</source>
        <translation>让棋盘上所有的灯处于同一状态：全部亮着，或全部熄灭。点击一盏灯，会使它周围的几盏灯亮起或熄灭；具体是哪几盏，取决于所选的图案。</translation>
    </message>
    <message>
        <source>パターン</source>
        <translation>图案</translation>
    </message>
    <message>
        <source>パターンは、ゲームをしていない間に「ゲーム」→「パターン」で選べます。図の真ん中が押したランプで、点いているランプが、一押しで切り替わるランプです。盤面の端では、はみ出した分は何も起こりません。</source>
        <translation>在没有进行游戏时，可以在“游戏”→“图案”中选择图案。每幅图中，中间突出显示的是你按下的灯，亮着的灯就是按一次会切换的灯。在棋盘边缘，超出棋盘的部分直接忽略。</translation>
    </message>
    <message>
        <source>十字: 押したランプと、その上下左右のランプ。</source>
        <translation>十字：按下的灯及其上、下、左、右的灯。</translation>
    </message>
    <message>
        <source>×字: 押したランプと、その斜めの四つのランプ。</source>
        <translation>斜十字：按下的灯及其斜向的四盏灯。</translation>
    </message>
    <message>
        <source>□字: 押したランプと、それを囲む八つのランプ。</source>
        <translation>方形：按下的灯及其周围的全部八盏灯。</translation>
    </message>
    <message>
        <source>十字中抜き: 上下左右の四つのランプ。押したランプ自体は変わりません。</source>
        <translation>空心十字：上、下、左、右的四盏灯。按下的灯本身保持不变。</translation>
    </message>
    <message>
        <source>×字中抜き: 斜めの四つのランプ。押したランプ自体は変わりません。</source>
        <translation>空心斜十字：斜向的四盏灯。按下的灯本身保持不变。</translation>
    </message>
    <message>
        <source>□字中抜き: まわりの八つのランプ。押したランプ自体は変わりません。</source>
        <translation>空心方形：周围的八盏灯。按下的灯本身保持不变。</translation>
    </message>
    <message>
        <source>時間、クリック数、成績</source>
        <translation>时间、点击次数和成绩</translation>
    </message>
    <message>
        <source>「ゲーム」→「スタート」(F2) で盤面がばらばらになり、時計が動き出します。ステータスバーの右には、かかった時間と押した回数が 00:01:15#12 のように出ます。ステータスバーにマウスを置くと、いまのパターンと盤面の大きさが出ます。</source>
        <translation>“游戏”→“开始”（F2）会打乱棋盘并开始计时。状态栏右侧显示已用时间和点击次数，例如 00:01:15#12。将鼠标停在状态栏上，可以看到当前的图案和棋盘大小。</translation>
    </message>
    <message>
        <source>そろえると、時間、クリック数、パターン、盤面の大きさ、日付が「これまでの成績」に加わります。パターンと大きさごとに一番速い時間は太字です。見出しをクリックするとその列で並べ替わり、「成績のクリア」ですべて消せます。</source>
        <translation>解开棋盘后，时间、点击次数、图案、棋盘大小和日期会加入“游戏”→“成绩”。每种图案和棋盘大小的最快时间以粗体显示。点击列标题可按该列排序；“清除成绩”会将其全部删除。</translation>
    </message>
    <message>
        <source>休憩とギブアップ</source>
        <translation>暂停和放弃</translation>
    </message>
    <message>
        <source>「休憩」(P) で時計が止まり、その間はランプを押せません。同じ項目の「再開」で続けます。</source>
        <translation>“暂停”（P）会停止计时，在选择同一菜单项“继续”之前不能按灯。</translation>
    </message>
    <message>
        <source>「ギブアップ」でゲームをやめます。そのあと答えを見ることにすると、押すべきランプを一つずつ点滅させてから押し、盤面がそろうまで見せます。Esc キーで途中でやめられます。成績には残りません。</source>
        <translation>“放弃”会结束本局游戏。如果之后选择查看答案，游戏会让每盏还需要按的灯闪烁，然后按下它，直到棋盘解开为止。按 Esc 可提前停止。放弃的游戏不会加入成绩。</translation>
    </message>
    <message>
        <source>キー操作</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>矢印キー</source>
        <translation>方向键</translation>
    </message>
    <message>
        <source>最初の一押しでカーソル (白黒の枠) を出し、次から動かします。端で止まります。</source>
        <translation>第一次按键显示光标（黑白边框），之后用来移动光标。光标在边缘处停止。</translation>
    </message>
    <message>
        <source>Home、End</source>
        <translation>Home、End</translation>
    </message>
    <message>
        <source>行の最初か最後のランプへ移ります。</source>
        <translation>跳到这一行的第一盏或最后一盏灯。</translation>
    </message>
    <message>
        <source>Space、Enter</source>
        <translation>空格键、Enter</translation>
    </message>
    <message>
        <source>カーソルの下のランプを押します。クリックと同じです。</source>
        <translation>按下光标处的灯，与点击相同。</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>P、Pause</source>
        <translation>P、Pause</translation>
    </message>
    <message>
        <source>休憩と再開</source>
        <translation>暂停和继续</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>答えの再生をすぐにやめます。盤面はそのままです。</source>
        <translation>立即停止答案的演示；棋盘保持现状。</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>この説明</source>
        <translation>本帮助</translation>
    </message>
    <message>
        <source>ファイルの場所</source>
        <translation>文件的保存位置</translation>
    </message>
    <message>
        <source>設定 (盤面の大きさとパターン) は %1 に、ゲームを閉じるときに保存されます。成績は %2 に、勝ったその場で書き足されます。</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the results file&apos;s.</extracomment>
        <translation>设置（棋盘大小和图案）在关闭游戏时保存到 %1。每赢一局，成绩会在获胜的那一刻添加到 %2。</translation>
    </message>
    <message>
        <source>自分で書き込めるフォルダーから動かしたゲームは、実行ファイルの横にこの二つを置きます。インストールしたゲームは、設定を ~/.config/lumo に、成績を ~/.local/share/lumo に置きます。</source>
        <translation>从你有写入权限的文件夹运行的游戏副本，会把这两个文件放在其可执行文件旁边。已安装的游戏把设置放在 ~/.config/lumo，把成绩放在 ~/.local/share/lumo。</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>玩法</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>キーボードでは、Ctrl+1 から Ctrl+6 で左から数えてその番目の列で並べ替わり、同じキーをもう一度押すと逆の順になります。Esc キーで閉じます。</source>
        <translation>用键盘时，Ctrl+1 到 Ctrl+6 按从左数第一到第六列排序，再按一次同一个键则顺序反转。按 Esc 关闭。</translation>
    </message>
    <message>
        <source>F10、Alt</source>
        <translation>F10、Alt</translation>
    </message>
    <message>
        <source>メニューバーへ移ります。</source>
        <translation>转到菜单栏。</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <extracomment>A line of the keys in How to Play: %1 the key (in bold), %2 what it does.</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>待機中</source>
        <translation>待机</translation>
    </message>
    <message>
        <source>遊戯中</source>
        <translation>游戏中</translation>
    </message>
    <message>
        <source>休憩中</source>
        <translation>暂停中</translation>
    </message>
    <message>
        <source>設定中</source>
        <translation>设置中</translation>
    </message>
    <message>
        <source>解答中</source>
        <translation>解答中</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>スタート(&amp;S)</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>休憩(&amp;P)</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>ギブアップ(&amp;G)</source>
        <translation>放弃(&amp;G)</translation>
    </message>
    <message>
        <source>フィールド(&amp;F)...</source>
        <translation>棋盘大小(&amp;F)…</translation>
    </message>
    <message>
        <source>パターン(&amp;P)</source>
        <translation>图案(&amp;N)</translation>
    </message>
    <message>
        <source>十字(&amp;1)</source>
        <translation>十字(&amp;1)</translation>
    </message>
    <message>
        <source>×字(&amp;2)</source>
        <translation>斜十字(&amp;2)</translation>
    </message>
    <message>
        <source>□字(&amp;3)</source>
        <translation>方形(&amp;3)</translation>
    </message>
    <message>
        <source>十字中抜き(&amp;4)</source>
        <translation>空心十字(&amp;4)</translation>
    </message>
    <message>
        <source>×字中抜き(&amp;5)</source>
        <translation>空心斜十字(&amp;5)</translation>
    </message>
    <message>
        <source>□字中抜き(&amp;6)</source>
        <translation>空心方形(&amp;6)</translation>
    </message>
    <message>
        <source>これまでの成績(&amp;S)...</source>
        <translation>成绩(&amp;R)…</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>その他(&amp;O)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>遊び方(&amp;H)…</source>
        <translation>玩法(&amp;H)…</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation>关于 Lumo(&amp;A)…</translation>
    </message>
    <message>
        <source>Now Status<byte value="xd"/>
Pattern : %1, Field : %2</source>
        <extracomment>Tooltip of the status bar. %1 is the pattern&apos;s short name, %2 the field size (&quot;5 × 5&quot;).</extracomment>
        <translation>状态<byte value="xd"/>
图案：%1，棋盘：%2</translation>
    </message>
    <message>
        <source>再開(&amp;P)</source>
        <translation>继续(&amp;U)</translation>
    </message>
    <message numerus="yes">
        <source>くりあ<byte value="xd"/>
<byte value="xd"/>
クリック : %n 回</source>
        <extracomment>The win message; %n is the number of clicks.</extracomment>
        <translation>
            <numerusform>过关！<byte value="xd"/>
<byte value="xd"/>
共点击 %n 次。</numerusform>
        </translation>
    </message>
    <message>
        <source>ギブアップ？</source>
        <translation>放弃这局游戏吗？</translation>
    </message>
    <message numerus="yes">
        <source>ギブアップ<byte value="xd"/>
<byte value="xd"/>
クリック : %n 回</source>
        <extracomment>After giving up; %n is the number of clicks made.</extracomment>
        <translation>
            <numerusform>已放弃。<byte value="xd"/>
<byte value="xd"/>
共点击了 %n 次。</numerusform>
        </translation>
    </message>
    <message>
        <source>この先の答えをご覧になりますか？</source>
        <translation>要观看剩下的答案吗？</translation>
    </message>
    <message>
        <source>以上です。<byte value="xd"/>
次回も頑張ってください。</source>
        <translation>答案演示完毕。<byte value="xd"/>
下次加油！</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>The field size in the status bar&apos;s tooltip: %1 lamps across, %2 down.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>読込中…</source>
        <extracomment>In the status bar while the results history is read at start-up.</extracomment>
        <translation>读取中…</translation>
    </message>
    <message>
        <source>保存中…</source>
        <extracomment>In the status bar while a save waits for the disk or for another copy&apos;s lock.</extracomment>
        <translation>保存中…</translation>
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
        <translation>空心+</translation>
    </message>
    <message>
        <source>×抜</source>
        <extracomment>Short name of the diagonal cross without the pressed lamp.</extracomment>
        <translation>空心×</translation>
    </message>
    <message>
        <source>□抜</source>
        <extracomment>Short name of the square without the pressed lamp.</extracomment>
        <translation>空心□</translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>これまでの成績</source>
        <translation>成绩</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>成績のクリア</source>
        <translation>清除成绩</translation>
    </message>
    <message>
        <source>これまでの成績データを全て削除しますか？</source>
        <translation>要删除所有成绩吗？</translation>
    </message>
    <message>
        <source>成績の一覧</source>
        <translation>成绩列表</translation>
    </message>
    <message>
        <source>番号順 (記録した順) に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by its number column.</extracomment>
        <translation>已按序号排序（按记录顺序）</translation>
    </message>
    <message>
        <source>番号の大きい順 (新しい記録から) に並べ替えました</source>
        <translation>已按序号从大到小排序（最新记录在前）</translation>
    </message>
    <message>
        <source>時間の短い順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by time.</extracomment>
        <translation>已按时间从短到长排序</translation>
    </message>
    <message>
        <source>時間の長い順に並べ替えました</source>
        <translation>已按时间从长到短排序</translation>
    </message>
    <message>
        <source>クリックの少ない順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by clicks.</extracomment>
        <translation>已按点击次数从少到多排序</translation>
    </message>
    <message>
        <source>クリックの多い順に並べ替えました</source>
        <translation>已按点击次数从多到少排序</translation>
    </message>
    <message>
        <source>パターンのメニュー順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by pattern (the order of the Pattern menu).</extracomment>
        <translation>已按图案的菜单顺序排序</translation>
    </message>
    <message>
        <source>パターンのメニューの逆順に並べ替えました</source>
        <translation>已按图案的菜单逆序排序</translation>
    </message>
    <message>
        <source>フィールドの小さい順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by field size (width first, then height).</extracomment>
        <translation>已按棋盘大小从小到大排序</translation>
    </message>
    <message>
        <source>フィールドの大きい順に並べ替えました</source>
        <translation>已按棋盘大小从大到小排序</translation>
    </message>
    <message>
        <source>日付の古い順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by date.</extracomment>
        <translation>已按日期从旧到新排序</translation>
    </message>
    <message>
        <source>日付の新しい順に並べ替えました</source>
        <translation>已按日期从新到旧排序</translation>
    </message>
</context>
<context>
    <name>ResultsModel</name>
    <message>
        <source>番号</source>
        <extracomment>Column of the results list: the row&apos;s place in the history.</extracomment>
        <translation>序号</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>クリック</source>
        <translation>点击</translation>
    </message>
    <message>
        <source>パターン</source>
        <translation>图案</translation>
    </message>
    <message>
        <source>フィールド</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>SaveReport</name>
    <message>
        <source>設定と成績を保存できませんでした。</source>
        <translation>无法保存设置和成绩。</translation>
    </message>
    <message>
        <source>設定を保存できませんでした。</source>
        <translation>无法保存设置。</translation>
    </message>
    <message>
        <source>成績を保存できませんでした。</source>
        <translation>无法保存成绩。</translation>
    </message>
    <message>
        <source>最後まで読み込めなかったため、書き換えずに残しました（%1）。</source>
        <extracomment>%1 why the file could not be read</extracomment>
        <translation>由于未能读到末尾，已原样保留，未作改写（%1）。</translation>
    </message>
    <message>
        <source>%1。</source>
        <extracomment>%1 why the file could not be written</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>今回の成績は次のファイルにも保存できず、失われました。<byte value="xd"/>
%1<byte value="xd"/>
%2。</source>
        <extracomment>%1 the recovery file&apos;s path, %2 why it could not be written</extracomment>
        <translation>本次的成绩也无法保存到下面的文件中，已经丢失：<byte value="xd"/>
%1<byte value="xd"/>
%2。</translation>
    </message>
    <message>
        <source>次の行を成績ファイルの最後に書き足せば、成績を取り戻せます。<byte value="xd"/>
%1</source>
        <extracomment>%1 the lost results, one line each, as the results file holds them</extracomment>
        <translation>把下面几行添加到成绩文件的末尾，即可找回成绩：<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>保存のためのロックを取得できません（%1）</source>
        <extracomment>%1 why the lock could not be had</extracomment>
        <translation>无法获取用于保存的锁（%1）</translation>
    </message>
    <message>
        <source>メモリが足りないため、成績と設定を保存できなかったおそれがあります。</source>
        <translation>内存不足，成绩和设置可能未能保存。</translation>
    </message>
    <message>
        <source>次の成績は次のファイルに保存しました。成績ファイルに書き込めるようになったら、ゲームが自動で成績ファイルに戻します。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 the recovery file&apos;s path, %2 the results just put there, one line each, as the results file holds them</extracomment>
        <translation>以下成绩已改为保存在下面的文件中。等成绩文件可以写入后，游戏会自动把它们移回成绩文件。<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>次のファイルに保存していた成績を成績ファイルに戻しました。<byte value="xd"/>
%1</source>
        <extracomment>%1 the recovery file the result was kept in</extracomment>
        <translation>保存在下面文件中的成绩已移回成绩文件：<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>次のファイルに保存していた成績 %2 件を成績ファイルに戻しました。<byte value="xd"/>
%1</source>
        <extracomment>%1 the recovery file the results were kept in, %2 how many results (2 or more)</extracomment>
        <translation>保存在下面文件中的 %2 条成绩已移回成绩文件：<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>成績は成績ファイルに書き込みましたが、ディスクに確実に記録されたかどうかを確かめられませんでした（%2）。書き足し直す必要はありません。<byte value="xd"/>
%1</source>
        <extracomment>%1 the results file, %2 why the flush to the disk failed</extracomment>
        <translation>成绩已写入成绩文件，但无法确认是否已可靠地写入磁盘（%2）。无需再次添加。<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>次のファイルには成績が保存されていますが、ゲームが書いたときのままではないため、ゲームは成績ファイルに戻さず、消さずに残しています。中の成績を戻すには、その行を成績ファイルの最後に書き足してください。<byte value="xd"/>
%1</source>
        <extracomment>%1 a recovery file that no longer holds just what the game wrote (the player changed it)</extracomment>
        <translation>下面的文件中保存着成绩，但它已不是游戏写入时的样子，因此游戏既不会把它们移回成绩文件，也不会删除该文件。要找回这些成绩，请自行把其中的行添加到成绩文件的末尾。<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>次の成績はまだ成績ファイルに戻せず、次のファイルに残っています。成績ファイルに書き込めるようになったら、ゲームが自動で成績ファイルに戻します。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 a recovery file, %2 the results it holds, one line each, as the results file holds them</extracomment>
        <translation>以下成绩还未能移回成绩文件，仍在下面的文件中。等成绩文件可以写入后，游戏会自动把它们移回成绩文件。<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>確認</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>情報</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>警告</translation>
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
        <translation>已按下 %1，仍为%2</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Joins the lamps of a press summary&apos;s list.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>ほかに変わったランプ: %1</source>
        <extracomment>After the pressed lamp: the other lamps the press changed; %1 lists them with their states.</extracomment>
        <translation>另有变化：%1</translation>
    </message>
    <message numerus="yes">
        <source>ほかに %n 個が変わり、うち %1 個が点灯</source>
        <extracomment>After the pressed lamp, when many others changed: %n how many, %1 how many of them are lit now.</extracomment>
        <translation>
            <numerusform>另有 %n 盏灯变化，其中 %1 盏亮着</numerusform>
        </translation>
    </message>
    <message>
        <source>%1。%2</source>
        <extracomment>The two parts of a press summary: %1 the pressed lamp, %2 the others.</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>ゲームが始まっていません。F2 キーで始めます。</source>
        <extracomment>A lamp was pressed while no game runs.</extracomment>
        <translation>游戏尚未开始。按 F2 开始。</translation>
    </message>
    <message>
        <source>休憩中はランプを押せません。P キーで再開します。</source>
        <extracomment>A lamp was pressed during a pause.</extracomment>
        <translation>游戏已暂停，不能按灯。按 P 继续。</translation>
    </message>
    <message>
        <source>答えの再生中はランプを押せません。</source>
        <extracomment>A lamp was pressed while the answer is replayed.</extracomment>
        <translation>正在演示答案，不能按灯。</translation>
    </message>
    <message>
        <source>ゲーム開始。%2 個のうち %1 個が点灯しています。</source>
        <extracomment>A game has started; %1 lamps of %2 are lit.</extracomment>
        <translation>游戏开始：%2 盏灯中有 %1 盏亮着。</translation>
    </message>
    <message>
        <source>休憩中。P キーで再開します。</source>
        <extracomment>The game was paused.</extracomment>
        <translation>已暂停。按 P 继续。</translation>
    </message>
    <message>
        <source>再開しました。</source>
        <extracomment>The game goes on after a pause.</extracomment>
        <translation>已继续。</translation>
    </message>
    <message>
        <source>答え: %1 を押します</source>
        <extracomment>The answer replay is about to press this lamp; %1 the lamp.</extracomment>
        <translation>答案：按下 %1</translation>
    </message>
    <message numerus="yes">
        <source>全部そろいました。時間 %1、クリック %n 回。</source>
        <extracomment>Every lamp is alike: the game is won in the time %1 (in words) with %n clicks.</extracomment>
        <translation>
            <numerusform>全部一致了。用时 %1，点击 %n 次。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1時間%2分%3秒</source>
        <extracomment>A time in words for a screen reader: %1 hours, %2 minutes, %3 seconds.</extracomment>
        <translation>%1 小时 %2 分 %3 秒</translation>
    </message>
    <message>
        <source>フィールドを よこ %1、たて %2 にしました。ランプはすべて消灯しています。</source>
        <extracomment>The field got a new size from the field size dialog: %1 lamps across, %2 down, all dark.</extracomment>
        <translation>棋盘已改为宽 %1、高 %2，所有灯都是灭的。</translation>
    </message>
</context>
<context>
    <name>TFieldAccess</name>
    <message>
        <source>%1行目 %2列目</source>
        <extracomment>A lamp of the field as a screen reader names it; %1 is its row, %2 its column, both counted from 1.</extracomment>
        <translation>第 %1 行第 %2 列</translation>
    </message>
    <message>
        <source>点灯</source>
        <extracomment>Said by a screen reader after a lamp&apos;s name.</extracomment>
        <translation>亮</translation>
    </message>
    <message>
        <source>消灯</source>
        <translation>灭</translation>
    </message>
</context>
<context>
    <name>TFieldImage</name>
    <message>
        <source>フィールド</source>
        <translation>灯</translation>
    </message>
    <message>
        <source>ランプの並ぶ盤面です。矢印キーでカーソルを動かし、スペースキーかEnterキーでランプを押します。</source>
        <translation>灯组成的棋盘。用方向键移动光标，用空格键或 Enter 键按灯。</translation>
    </message>
</context>
<context>
    <name>TStatusPanels</name>
    <message>
        <source>ゲームの状態</source>
        <translation>游戏状态</translation>
    </message>
    <message>
        <source>経過時間とクリック数</source>
        <translation>已用时间和点击次数</translation>
    </message>
    <message>
        <source>状態: %1</source>
        <extracomment>A screen reader&apos;s words for the status bar&apos;s state panel; %1 is the state shown.</extracomment>
        <translation>状态：%1</translation>
    </message>
    <message>
        <source>経過時間 %1時間%2分%3秒、クリック %4回</source>
        <extracomment>A screen reader&apos;s words for the clock panel &quot;01:02:03#45&quot;: hours, minutes, seconds, clicks.</extracomment>
        <translation>已用时间 %1 小时 %2 分 %3 秒，点击 %4 次</translation>
    </message>
</context>
<context>
    <name>WindowFiles</name>
    <message>
        <source>保存に時間がかかっているため、保存が終わる前にゲームを終了します。</source>
        <extracomment>The close waited for the saves as long as it could; what follows was not saved yet.</extracomment>
        <translation>保存耗时过长，游戏将在保存完成前退出。</translation>
    </message>
    <message>
        <source>次の成績は %1 に保存できていないかもしれません。</source>
        <extracomment>%1 is the results file; the rows of the won games follow on their own lines.</extracomment>
        <translation>以下成绩可能未保存到 %1。</translation>
    </message>
    <message>
        <source>成績のクリアが %1 に保存できていないかもしれません。</source>
        <extracomment>%1 is the results file.</extracomment>
        <translation>清除成绩的操作可能未保存到 %1。</translation>
    </message>
    <message>
        <source>フィールドの大きさとパターンの設定が保存できていないかもしれません。</source>
        <translation>棋盘大小和图案的设置可能未保存。</translation>
    </message>
    <message>
        <source>成績ファイルが大きすぎるため、読み込みませんでした。ファイルはそのままにしてあります。<byte value="xd"/>
%1</source>
        <extracomment>At start-up; %1 is the results file, far larger than any real history.</extracomment>
        <translation>成绩文件过大，因此没有读取。文件保持原样。<byte value="xd"/>
%1</translation>
    </message>
</context>
</TS>
