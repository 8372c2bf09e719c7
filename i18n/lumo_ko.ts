<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>%1 (%2, %3 行)</source>
        <translation>%1 (%2, %3행)</translation>
    </message>
    <message>
        <source>アサート失敗</source>
        <translation>어설션 실패</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>Lumo 정보</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>アイコン</source>
        <translation>아이콘</translation>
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
        <translation>사용법: %1 [옵션]
램프 퍼즐: 모든 램프가 켜지거나 모든 램프가 꺼질 때까지 램프를 누릅니다.

옵션:
  -h, --help         이 도움말을 보여 주고 끝냅니다.
  -v, --version      버전을 보여 주고 끝냅니다.
  --lang &lt;code&gt;      이 언어로 플레이합니다 (%2).
                     환경 변수 LUMO_LANG도 같은 일을 합니다.
</translation>
    </message>
    <message>
        <source>%1: 知らないオプションです: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: 알 수 없는 옵션: %2</translation>
    </message>
    <message>
        <source>%1: オプション %2 には値が要ります</source>
        <translation>%1: 옵션 %2에는 값이 필요합니다</translation>
    </message>
    <message>
        <source>%1: 余分な引数です: %2</source>
        <translation>%1: 예상하지 못한 인수: %2</translation>
    </message>
</context>
<context>
    <name>FieldSizeDialog</name>
    <message>
        <source>フィールドの設定</source>
        <translation>판 크기</translation>
    </message>
    <message>
        <source>サイズ(&amp;S)</source>
        <translation>크기(&amp;S)</translation>
    </message>
    <message>
        <source>よこ幅 (3 ~ 20)</source>
        <translation>가로 (3–20)</translation>
    </message>
    <message>
        <source>たて幅 (3 ~ 20)</source>
        <translation>세로 (3–20)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>よこ幅 (%1 ～ %2)</source>
        <extracomment>%1 and %2 are the smallest and largest number of lamps across.</extracomment>
        <translation>가로 (%1–%2)</translation>
    </message>
    <message>
        <source>たて幅 (%1 ～ %2)</source>
        <extracomment>%1 and %2 are the smallest and largest number of lamps down.</extracomment>
        <translation>세로 (%1–%2)</translation>
    </message>
    <message>
        <source>よこ幅</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>たて幅</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>よこ幅の増減</source>
        <translation>가로 크기 바꾸기</translation>
    </message>
    <message>
        <source>よこ幅を増やす</source>
        <translation>넓게</translation>
    </message>
    <message>
        <source>よこ幅を減らす</source>
        <translation>좁게</translation>
    </message>
    <message>
        <source>たて幅の増減</source>
        <translation>세로 크기 바꾸기</translation>
    </message>
    <message>
        <source>たて幅を増やす</source>
        <translation>길게</translation>
    </message>
    <message>
        <source>たて幅を減らす</source>
        <translation>짧게</translation>
    </message>
    <message>
        <source>「%1」は入力できません。%2 から %3 までの数を数字で入力してください。</source>
        <extracomment>Said and shown when a character other than a digit is typed into an entry; %1 is that character, %2 and %3 the limits.</extracomment>
        <translation>“%1”은(는) 여기에 입력할 수 없습니다. %2부터 %3까지의 수를 숫자로 입력하세요.</translation>
    </message>
    <message>
        <source>たて幅、%1 から %2 までの数</source>
        <extracomment>A screen reader&apos;s description of the height entry; %1 and %2 are the limits.</extracomment>
        <translation>세로, %1부터 %2까지의 수</translation>
    </message>
    <message>
        <source>よこ幅、%1 から %2 までの数</source>
        <extracomment>A screen reader&apos;s description of the width entry; %1 and %2 are the limits.</extracomment>
        <translation>가로, %1부터 %2까지의 수</translation>
    </message>
    <message>
        <source>%1 が最大です</source>
        <extracomment>Said when a number is brought down to, or stays at, the largest side; %1 is it.</extracomment>
        <translation>최대는 %1입니다</translation>
    </message>
    <message>
        <source>%1 が最小です</source>
        <extracomment>Said when a number is brought up to, or stays at, the smallest side; %1 is it.</extracomment>
        <translation>최소는 %1입니다</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>ファイル「%1」: %2（%3）</source>
        <extracomment>%1 a file&apos;s path, %2 why it failed, %3 the system&apos;s own words</extracomment>
        <translation>파일 “%1”: %2 (%3)</translation>
    </message>
    <message>
        <source>ファイル「%1」: %2</source>
        <extracomment>%1 a file&apos;s path, %2 why it failed</extracomment>
        <translation>파일 “%1”: %2</translation>
    </message>
    <message>
        <source>ファイルまたはフォルダーが見つかりません</source>
        <translation>파일이나 폴더가 없습니다</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>권한이 없습니다</translation>
    </message>
    <message>
        <source>読み取り専用のファイルです</source>
        <translation>읽기 전용 파일입니다</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation>읽기 전용 파일 시스템입니다</translation>
    </message>
    <message>
        <source>ディスクの空きが足りません</source>
        <translation>디스크 공간이 부족합니다</translation>
    </message>
    <message>
        <source>ファイルではなくフォルダーです</source>
        <translation>파일이 아니라 폴더입니다</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>ほかのユーザーが作ったシンボリックリンクなので使えません</source>
        <translation>다른 사용자가 만든 심볼릭 링크이므로 사용하지 않습니다</translation>
    </message>
    <message>
        <source>ゲームの実行ファイルそのものです</source>
        <translation>게임의 실행 파일 자체입니다</translation>
    </message>
    <message>
        <source>ほかのプログラムが使用中です</source>
        <translation>다른 프로그램이 사용하고 있습니다</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>메모리가 부족합니다</translation>
    </message>
    <message>
        <source>フォルダーではなくファイルです</source>
        <translation>폴더가 아니라 파일입니다</translation>
    </message>
    <message>
        <source>フォルダーに新しいファイルを作れず、その場で書き換えると途中で止まったときに成績が失われるおそれがあります</source>
        <translation>폴더에 새 파일을 만들 수 없으며, 파일을 그 자리에서 다시 쓰다가 중간에 멈추면 기록을 잃을 수 있습니다</translation>
    </message>
    <message>
        <source>空いているファイル名がありません</source>
        <translation>남은 파일 이름이 없습니다</translation>
    </message>
    <message>
        <source>ファイルを読み書きできません</source>
        <translation>파일을 읽거나 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>ほかのユーザーのフォルダーなので使えません</source>
        <translation>다른 사용자의 폴더이므로 사용하지 않습니다</translation>
    </message>
    <message>
        <source>ファイルが大きすぎて成績の記録とは考えられないため、手を付けずに残しました</source>
        <translation>파일이 너무 커서 기록 파일로 볼 수 없으므로 손대지 않고 그대로 두었습니다</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>次の成績は、一覧に表示していたものと同じだと確かめられなかったため、成績ファイル %1 に残してあります。次に起動したとき、一覧にまた表示されます。</source>
        <extracomment>After clearing the results list: the game could not make sure that these lines of the file (%1) are the games the list showed (another program changed the file), so it left them there.</extracomment>
        <translation>다음 기록은 목록에 표시된 기록과 같은지 확인할 수 없어서 기록 파일 %1에 남겨 두었습니다. 다음에 게임을 시작하면 목록에 다시 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>目的</source>
        <translation>목표</translation>
    </message>
    <message>
        <source>ランプの並んだ盤面を、すべて点いた状態か、すべて消えた状態にそろえれば勝ちです。ランプをクリックすると、そのランプのまわりのいくつかが点いたり消えたりします。どのランプが変わるかは、選んでいるパターンで決まります。</source>
        <translation>판의 모든 램프를 같은 상태로 만드세요. 모두 켜거나, 모두 끄면 됩니다. 램프를 클릭하면 그 주변의 램프 몇 개가 켜지거나 꺼집니다. 어떤 램프가 바뀌는지는 고른 패턴에 따라 다릅니다.</translation>
    </message>
    <message>
        <source>パターン</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>パターンは、ゲームをしていない間に「ゲーム」→「パターン」で選べます。図の真ん中が押したランプで、点いているランプが、一押しで切り替わるランプです。盤面の端では、はみ出した分は何も起こりません。</source>
        <translation>게임을 하고 있지 않을 때 게임 → 패턴에서 패턴을 고르세요. 각 그림에서 가운데 강조된 램프가 누르는 램프이고, 켜져 있는 램프가 한 번 누를 때 바뀌는 램프입니다. 판의 가장자리에서는 판 밖으로 벗어나는 부분은 그냥 빠집니다.</translation>
    </message>
    <message>
        <source>十字: 押したランプと、その上下左右のランプ。</source>
        <translation>십자: 누른 램프와 그 위, 아래, 왼쪽, 오른쪽 램프.</translation>
    </message>
    <message>
        <source>×字: 押したランプと、その斜めの四つのランプ。</source>
        <translation>대각 십자: 누른 램프와 대각선으로 이웃한 네 램프.</translation>
    </message>
    <message>
        <source>□字: 押したランプと、それを囲む八つのランプ。</source>
        <translation>사각형: 누른 램프와 그것을 둘러싼 여덟 램프 모두.</translation>
    </message>
    <message>
        <source>十字中抜き: 上下左右の四つのランプ。押したランプ自体は変わりません。</source>
        <translation>빈 십자: 위, 아래, 왼쪽, 오른쪽의 네 램프. 누른 램프 자체는 그대로입니다.</translation>
    </message>
    <message>
        <source>×字中抜き: 斜めの四つのランプ。押したランプ自体は変わりません。</source>
        <translation>빈 대각 십자: 대각선으로 이웃한 네 램프. 누른 램프 자체는 그대로입니다.</translation>
    </message>
    <message>
        <source>□字中抜き: まわりの八つのランプ。押したランプ自体は変わりません。</source>
        <translation>빈 사각형: 둘러싼 여덟 램프. 누른 램프 자체는 그대로입니다.</translation>
    </message>
    <message>
        <source>時間、クリック数、成績</source>
        <translation>시간, 클릭 수, 기록</translation>
    </message>
    <message>
        <source>「ゲーム」→「スタート」(F2) で盤面がばらばらになり、時計が動き出します。ステータスバーの右には、かかった時間と押した回数が 00:01:15#12 のように出ます。ステータスバーにマウスを置くと、いまのパターンと盤面の大きさが出ます。</source>
        <translation>게임 → 시작(F2)을 고르면 판이 뒤섞이고 시계가 움직이기 시작합니다. 상태 표시줄 오른쪽에는 지금까지 걸린 시간과 클릭 수가 00:01:15#12처럼 나옵니다. 상태 표시줄에 마우스를 올려 두면 지금의 패턴과 판 크기가 보입니다.</translation>
    </message>
    <message>
        <source>そろえると、時間、クリック数、パターン、盤面の大きさ、日付が「これまでの成績」に加わります。パターンと大きさごとに一番速い時間は太字です。見出しをクリックするとその列で並べ替わり、「成績のクリア」ですべて消せます。</source>
        <translation>판을 풀면 시간, 클릭 수, 패턴, 판 크기, 날짜가 게임 → 기록에 더해집니다. 패턴과 판 크기마다 가장 빠른 시간은 굵게 표시됩니다. 열 머리글을 클릭하면 그 열로 정렬되고, 기록 지우기를 누르면 모두 지워집니다.</translation>
    </message>
    <message>
        <source>休憩とギブアップ</source>
        <translation>일시 정지와 포기</translation>
    </message>
    <message>
        <source>「休憩」(P) で時計が止まり、その間はランプを押せません。同じ項目の「再開」で続けます。</source>
        <translation>일시 정지(P)를 고르면 시계가 멈추고, 같은 메뉴 항목인 계속을 고를 때까지 램프를 누를 수 없습니다.</translation>
    </message>
    <message>
        <source>「ギブアップ」でゲームをやめます。そのあと答えを見ることにすると、押すべきランプを一つずつ点滅させてから押し、盤面がそろうまで見せます。Esc キーで途中でやめられます。成績には残りません。</source>
        <translation>포기를 고르면 게임이 끝납니다. 그다음 답을 보기로 하면, 아직 눌러야 하는 램프를 하나씩 깜박인 다음 누르면서 판이 풀릴 때까지 보여 줍니다. Esc 키로 중간에 멈출 수 있습니다. 포기한 게임은 기록에 더해지지 않습니다.</translation>
    </message>
    <message>
        <source>キー操作</source>
        <translation>키</translation>
    </message>
    <message>
        <source>矢印キー</source>
        <translation>화살표 키</translation>
    </message>
    <message>
        <source>最初の一押しでカーソル (白黒の枠) を出し、次から動かします。端で止まります。</source>
        <translation>처음 누르면 커서(흑백 테두리)가 나타나고, 그다음부터는 커서를 움직입니다. 가장자리에서 멈춥니다.</translation>
    </message>
    <message>
        <source>Home、End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>行の最初か最後のランプへ移ります。</source>
        <translation>줄의 첫 램프나 마지막 램프로 이동합니다.</translation>
    </message>
    <message>
        <source>Space、Enter</source>
        <translation>Space, Enter</translation>
    </message>
    <message>
        <source>カーソルの下のランプを押します。クリックと同じです。</source>
        <translation>커서 아래의 램프를 누릅니다. 클릭과 같습니다.</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>게임 시작</translation>
    </message>
    <message>
        <source>P、Pause</source>
        <translation>P, Pause</translation>
    </message>
    <message>
        <source>休憩と再開</source>
        <translation>일시 정지와 계속</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>答えの再生をすぐにやめます。盤面はそのままです。</source>
        <translation>답 재생을 바로 멈춥니다. 판은 그대로 남습니다.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>この説明</source>
        <translation>이 도움말</translation>
    </message>
    <message>
        <source>ファイルの場所</source>
        <translation>파일이 있는 곳</translation>
    </message>
    <message>
        <source>設定 (盤面の大きさとパターン) は %1 に、ゲームを閉じるときに保存されます。成績は %2 に、勝ったその場で書き足されます。</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the results file&apos;s.</extracomment>
        <translation>설정(판 크기와 패턴)은 게임을 닫을 때 %1에 저장됩니다. 이긴 게임은 이긴 그 순간 %2의 기록에 더해집니다.</translation>
    </message>
    <message>
        <source>自分で書き込めるフォルダーから動かしたゲームは、実行ファイルの横にこの二つを置きます。インストールしたゲームは、設定を ~/.config/lumo に、成績を ~/.local/share/lumo に置きます。</source>
        <translation>쓰기 권한이 있는 폴더에서 실행한 게임 사본은 이 두 파일을 실행 파일 옆에 둡니다. 설치한 게임은 설정을 ~/.config/lumo에, 기록을 ~/.local/share/lumo에 둡니다.</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>게임 방법</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>キーボードでは、Ctrl+1 から Ctrl+6 で左から数えてその番目の列で並べ替わり、同じキーをもう一度押すと逆の順になります。Esc キーで閉じます。</source>
        <translation>키보드에서는 Ctrl+1부터 Ctrl+6까지로 왼쪽에서 첫째부터 여섯째 열을 기준으로 정렬하고, 같은 키를 한 번 더 누르면 순서가 반대로 됩니다. Esc 키로 닫습니다.</translation>
    </message>
    <message>
        <source>F10、Alt</source>
        <translation>F10, Alt</translation>
    </message>
    <message>
        <source>メニューバーへ移ります。</source>
        <translation>메뉴 표시줄로 이동합니다.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <extracomment>A line of the keys in How to Play: %1 the key (in bold), %2 what it does.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>待機中</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>遊戯中</source>
        <translation>게임 중</translation>
    </message>
    <message>
        <source>休憩中</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>設定中</source>
        <translation>설정 중</translation>
    </message>
    <message>
        <source>解答中</source>
        <translation>풀이 중</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>게임(&amp;G)</translation>
    </message>
    <message>
        <source>スタート(&amp;S)</source>
        <translation>시작(&amp;S)</translation>
    </message>
    <message>
        <source>休憩(&amp;P)</source>
        <translation>일시 정지(&amp;P)</translation>
    </message>
    <message>
        <source>ギブアップ(&amp;G)</source>
        <translation>포기(&amp;G)</translation>
    </message>
    <message>
        <source>フィールド(&amp;F)...</source>
        <translation>판 크기(&amp;F)…</translation>
    </message>
    <message>
        <source>パターン(&amp;P)</source>
        <translation>패턴(&amp;N)</translation>
    </message>
    <message>
        <source>十字(&amp;1)</source>
        <translation>십자(&amp;1)</translation>
    </message>
    <message>
        <source>×字(&amp;2)</source>
        <translation>대각 십자(&amp;2)</translation>
    </message>
    <message>
        <source>□字(&amp;3)</source>
        <translation>사각형(&amp;3)</translation>
    </message>
    <message>
        <source>十字中抜き(&amp;4)</source>
        <translation>빈 십자(&amp;4)</translation>
    </message>
    <message>
        <source>×字中抜き(&amp;5)</source>
        <translation>빈 대각 십자(&amp;5)</translation>
    </message>
    <message>
        <source>□字中抜き(&amp;6)</source>
        <translation>빈 사각형(&amp;6)</translation>
    </message>
    <message>
        <source>これまでの成績(&amp;S)...</source>
        <translation>기록(&amp;R)…</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>その他(&amp;O)</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>遊び方(&amp;H)…</source>
        <translation>게임 방법(&amp;H)…</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation>Lumo 정보(&amp;A)…</translation>
    </message>
    <message>
        <source>Now Status<byte value="xd"/>
Pattern : %1, Field : %2</source>
        <extracomment>Tooltip of the status bar. %1 is the pattern&apos;s short name, %2 the field size (&quot;5 × 5&quot;).</extracomment>
        <translation>상태<byte value="xd"/>
패턴: %1, 판: %2</translation>
    </message>
    <message>
        <source>再開(&amp;P)</source>
        <translation>계속(&amp;U)</translation>
    </message>
    <message numerus="yes">
        <source>くりあ<byte value="xd"/>
<byte value="xd"/>
クリック : %n 回</source>
        <extracomment>The win message; %n is the number of clicks.</extracomment>
        <translation>
            <numerusform>성공!<byte value="xd"/>
<byte value="xd"/>
%n번 클릭으로 풀었습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>ギブアップ？</source>
        <translation>이 게임을 포기할까요?</translation>
    </message>
    <message numerus="yes">
        <source>ギブアップ<byte value="xd"/>
<byte value="xd"/>
クリック : %n 回</source>
        <extracomment>After giving up; %n is the number of clicks made.</extracomment>
        <translation>
            <numerusform>포기했습니다.<byte value="xd"/>
<byte value="xd"/>
%n번 클릭했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>この先の答えをご覧になりますか？</source>
        <translation>나머지 답을 보시겠습니까?</translation>
    </message>
    <message>
        <source>以上です。<byte value="xd"/>
次回も頑張ってください。</source>
        <translation>답은 여기까지입니다.<byte value="xd"/>
다음에는 꼭 성공하세요!</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>The field size in the status bar&apos;s tooltip: %1 lamps across, %2 down.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>読込中…</source>
        <extracomment>In the status bar while the results history is read at start-up.</extracomment>
        <translation>읽는 중…</translation>
    </message>
    <message>
        <source>保存中…</source>
        <extracomment>In the status bar while a save waits for the disk or for another copy&apos;s lock.</extracomment>
        <translation>저장 중…</translation>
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
        <translation>빈 +</translation>
    </message>
    <message>
        <source>×抜</source>
        <extracomment>Short name of the diagonal cross without the pressed lamp.</extracomment>
        <translation>빈 ×</translation>
    </message>
    <message>
        <source>□抜</source>
        <extracomment>Short name of the square without the pressed lamp.</extracomment>
        <translation>빈 □</translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>これまでの成績</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>成績のクリア</source>
        <translation>기록 지우기</translation>
    </message>
    <message>
        <source>これまでの成績データを全て削除しますか？</source>
        <translation>지금까지의 기록을 모두 지울까요?</translation>
    </message>
    <message>
        <source>成績の一覧</source>
        <translation>기록 목록</translation>
    </message>
    <message>
        <source>番号順 (記録した順) に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by its number column.</extracomment>
        <translation>번호순(기록한 순서)으로 정렬했습니다</translation>
    </message>
    <message>
        <source>番号の大きい順 (新しい記録から) に並べ替えました</source>
        <translation>번호가 큰 순(최근 기록부터)으로 정렬했습니다</translation>
    </message>
    <message>
        <source>時間の短い順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by time.</extracomment>
        <translation>시간이 짧은 순으로 정렬했습니다</translation>
    </message>
    <message>
        <source>時間の長い順に並べ替えました</source>
        <translation>시간이 긴 순으로 정렬했습니다</translation>
    </message>
    <message>
        <source>クリックの少ない順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by clicks.</extracomment>
        <translation>클릭이 적은 순으로 정렬했습니다</translation>
    </message>
    <message>
        <source>クリックの多い順に並べ替えました</source>
        <translation>클릭이 많은 순으로 정렬했습니다</translation>
    </message>
    <message>
        <source>パターンのメニュー順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by pattern (the order of the Pattern menu).</extracomment>
        <translation>패턴 메뉴의 순서대로 정렬했습니다</translation>
    </message>
    <message>
        <source>パターンのメニューの逆順に並べ替えました</source>
        <translation>패턴 메뉴의 역순으로 정렬했습니다</translation>
    </message>
    <message>
        <source>フィールドの小さい順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by field size (width first, then height).</extracomment>
        <translation>판 크기가 작은 순으로 정렬했습니다</translation>
    </message>
    <message>
        <source>フィールドの大きい順に並べ替えました</source>
        <translation>판 크기가 큰 순으로 정렬했습니다</translation>
    </message>
    <message>
        <source>日付の古い順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by date.</extracomment>
        <translation>날짜가 오래된 순으로 정렬했습니다</translation>
    </message>
    <message>
        <source>日付の新しい順に並べ替えました</source>
        <translation>날짜가 최근인 순으로 정렬했습니다</translation>
    </message>
</context>
<context>
    <name>ResultsModel</name>
    <message>
        <source>番号</source>
        <extracomment>Column of the results list: the row&apos;s place in the history.</extracomment>
        <translation>번호</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>クリック</source>
        <translation>클릭</translation>
    </message>
    <message>
        <source>パターン</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>フィールド</source>
        <translation>판</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>날짜</translation>
    </message>
</context>
<context>
    <name>SaveReport</name>
    <message>
        <source>設定と成績を保存できませんでした。</source>
        <translation>설정과 기록을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>設定を保存できませんでした。</source>
        <translation>설정을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>成績を保存できませんでした。</source>
        <translation>기록을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>最後まで読み込めなかったため、書き換えずに残しました（%1）。</source>
        <extracomment>%1 why the file could not be read</extracomment>
        <translation>끝까지 읽지 못했으므로 고치지 않고 그대로 두었습니다 (%1).</translation>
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
        <translation>이번 기록은 다음 파일에도 저장하지 못해 잃었습니다.<byte value="xd"/>
%1<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>次の行を成績ファイルの最後に書き足せば、成績を取り戻せます。<byte value="xd"/>
%1</source>
        <extracomment>%1 the lost results, one line each, as the results file holds them</extracomment>
        <translation>다음 줄들을 기록 파일 끝에 덧붙이면 기록을 되찾을 수 있습니다.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>保存のためのロックを取得できません（%1）</source>
        <extracomment>%1 why the lock could not be had</extracomment>
        <translation>저장을 위한 잠금을 얻지 못했습니다 (%1)</translation>
    </message>
    <message>
        <source>メモリが足りないため、成績と設定を保存できなかったおそれがあります。</source>
        <translation>메모리가 부족해서 기록과 설정이 저장되지 않았을 수 있습니다.</translation>
    </message>
    <message>
        <source>次の成績は次のファイルに保存しました。成績ファイルに書き込めるようになったら、ゲームが自動で成績ファイルに戻します。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 the recovery file&apos;s path, %2 the results just put there, one line each, as the results file holds them</extracomment>
        <translation>다음 기록은 대신 이 파일에 저장했습니다. 기록 파일에 다시 쓸 수 있게 되면 게임이 알아서 기록 파일로 옮깁니다.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>次のファイルに保存していた成績を成績ファイルに戻しました。<byte value="xd"/>
%1</source>
        <extracomment>%1 the recovery file the result was kept in</extracomment>
        <translation>다음 파일에 보관하던 기록을 기록 파일로 옮겼습니다.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>次のファイルに保存していた成績 %2 件を成績ファイルに戻しました。<byte value="xd"/>
%1</source>
        <extracomment>%1 the recovery file the results were kept in, %2 how many results (2 or more)</extracomment>
        <translation>다음 파일에 보관하던 기록 %2개를 기록 파일로 옮겼습니다.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>成績は成績ファイルに書き込みましたが、ディスクに確実に記録されたかどうかを確かめられませんでした（%2）。書き足し直す必要はありません。<byte value="xd"/>
%1</source>
        <extracomment>%1 the results file, %2 why the flush to the disk failed</extracomment>
        <translation>기록을 기록 파일에 썼지만, 디스크에 확실히 기록되었는지 확인하지 못했습니다 (%2). 다시 덧붙일 필요는 없습니다.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>次のファイルには成績が保存されていますが、ゲームが書いたときのままではないため、ゲームは成績ファイルに戻さず、消さずに残しています。中の成績を戻すには、その行を成績ファイルの最後に書き足してください。<byte value="xd"/>
%1</source>
        <extracomment>%1 a recovery file that no longer holds just what the game wrote (the player changed it)</extracomment>
        <translation>다음 파일에는 기록이 저장되어 있지만 게임이 쓴 그대로가 아니므로, 게임은 기록 파일로 옮기지도 파일을 지우지도 않습니다. 기록을 되찾으려면 그 줄들을 직접 기록 파일 끝에 덧붙이십시오.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>次の成績はまだ成績ファイルに戻せず、次のファイルに残っています。成績ファイルに書き込めるようになったら、ゲームが自動で成績ファイルに戻します。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 a recovery file, %2 the results it holds, one line each, as the results file holds them</extracomment>
        <translation>다음 기록은 아직 기록 파일로 옮기지 못해 이 파일에 남아 있습니다. 기록 파일에 다시 쓸 수 있게 되면 게임이 알아서 기록 파일로 옮깁니다.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>確認</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>情報</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>경고</translation>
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
        <translation>%1 누름, %2 그대로</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Joins the lamps of a press summary&apos;s list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>ほかに変わったランプ: %1</source>
        <extracomment>After the pressed lamp: the other lamps the press changed; %1 lists them with their states.</extracomment>
        <translation>함께 바뀐 램프: %1</translation>
    </message>
    <message numerus="yes">
        <source>ほかに %n 個が変わり、うち %1 個が点灯</source>
        <extracomment>After the pressed lamp, when many others changed: %n how many, %1 how many of them are lit now.</extracomment>
        <translation>
            <numerusform>함께 바뀐 램프 %n개, 그중 %1개 켜짐</numerusform>
        </translation>
    </message>
    <message>
        <source>%1。%2</source>
        <extracomment>The two parts of a press summary: %1 the pressed lamp, %2 the others.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>ゲームが始まっていません。F2 キーで始めます。</source>
        <extracomment>A lamp was pressed while no game runs.</extracomment>
        <translation>게임이 시작되지 않았습니다. F2 키로 시작합니다.</translation>
    </message>
    <message>
        <source>休憩中はランプを押せません。P キーで再開します。</source>
        <extracomment>A lamp was pressed during a pause.</extracomment>
        <translation>일시 정지 중에는 램프를 누를 수 없습니다. P 키로 계속합니다.</translation>
    </message>
    <message>
        <source>答えの再生中はランプを押せません。</source>
        <extracomment>A lamp was pressed while the answer is replayed.</extracomment>
        <translation>답을 재생하는 중에는 램프를 누를 수 없습니다.</translation>
    </message>
    <message>
        <source>ゲーム開始。%2 個のうち %1 個が点灯しています。</source>
        <extracomment>A game has started; %1 lamps of %2 are lit.</extracomment>
        <translation>게임 시작. 램프 %2개 중 %1개가 켜져 있습니다.</translation>
    </message>
    <message>
        <source>休憩中。P キーで再開します。</source>
        <extracomment>The game was paused.</extracomment>
        <translation>일시 정지. P 키로 계속합니다.</translation>
    </message>
    <message>
        <source>再開しました。</source>
        <extracomment>The game goes on after a pause.</extracomment>
        <translation>계속합니다.</translation>
    </message>
    <message>
        <source>答え: %1 を押します</source>
        <extracomment>The answer replay is about to press this lamp; %1 the lamp.</extracomment>
        <translation>답: %1 누름</translation>
    </message>
    <message numerus="yes">
        <source>全部そろいました。時間 %1、クリック %n 回。</source>
        <extracomment>Every lamp is alike: the game is won in the time %1 (in words) with %n clicks.</extracomment>
        <translation>
            <numerusform>모두 같아졌습니다. 시간 %1, 클릭 %n번.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1時間%2分%3秒</source>
        <extracomment>A time in words for a screen reader: %1 hours, %2 minutes, %3 seconds.</extracomment>
        <translation>%1시간 %2분 %3초</translation>
    </message>
    <message>
        <source>フィールドを よこ %1、たて %2 にしました。ランプはすべて消灯しています。</source>
        <extracomment>The field got a new size from the field size dialog: %1 lamps across, %2 down, all dark.</extracomment>
        <translation>판 크기가 바뀌었습니다: 가로 %1, 세로 %2. 램프는 모두 꺼져 있습니다.</translation>
    </message>
</context>
<context>
    <name>TFieldAccess</name>
    <message>
        <source>%1行目 %2列目</source>
        <extracomment>A lamp of the field as a screen reader names it; %1 is its row, %2 its column, both counted from 1.</extracomment>
        <translation>%1행 %2열</translation>
    </message>
    <message>
        <source>点灯</source>
        <extracomment>Said by a screen reader after a lamp&apos;s name.</extracomment>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>消灯</source>
        <translation>꺼짐</translation>
    </message>
</context>
<context>
    <name>TFieldImage</name>
    <message>
        <source>フィールド</source>
        <translation>램프</translation>
    </message>
    <message>
        <source>ランプの並ぶ盤面です。矢印キーでカーソルを動かし、スペースキーかEnterキーでランプを押します。</source>
        <translation>램프가 놓인 판입니다. 화살표 키로 커서를 움직이고, Space 키나 Enter 키로 램프를 누릅니다.</translation>
    </message>
</context>
<context>
    <name>TStatusPanels</name>
    <message>
        <source>ゲームの状態</source>
        <translation>게임 상태</translation>
    </message>
    <message>
        <source>経過時間とクリック数</source>
        <translation>경과 시간과 클릭 수</translation>
    </message>
    <message>
        <source>状態: %1</source>
        <extracomment>A screen reader&apos;s words for the status bar&apos;s state panel; %1 is the state shown.</extracomment>
        <translation>상태: %1</translation>
    </message>
    <message>
        <source>経過時間 %1時間%2分%3秒、クリック %4回</source>
        <extracomment>A screen reader&apos;s words for the clock panel &quot;01:02:03#45&quot;: hours, minutes, seconds, clicks.</extracomment>
        <translation>경과 시간 %1시간 %2분 %3초, 클릭 %4번</translation>
    </message>
</context>
<context>
    <name>WindowFiles</name>
    <message>
        <source>保存に時間がかかっているため、保存が終わる前にゲームを終了します。</source>
        <extracomment>The close waited for the saves as long as it could; what follows was not saved yet.</extracomment>
        <translation>저장이 너무 오래 걸려 저장이 끝나기 전에 게임을 종료합니다.</translation>
    </message>
    <message>
        <source>次の成績は %1 に保存できていないかもしれません。</source>
        <extracomment>%1 is the results file; the rows of the won games follow on their own lines.</extracomment>
        <translation>다음 기록이 %1에 저장되지 않았을 수 있습니다.</translation>
    </message>
    <message>
        <source>成績のクリアが %1 に保存できていないかもしれません。</source>
        <extracomment>%1 is the results file.</extracomment>
        <translation>기록 삭제가 %1에 저장되지 않았을 수 있습니다.</translation>
    </message>
    <message>
        <source>フィールドの大きさとパターンの設定が保存できていないかもしれません。</source>
        <translation>판 크기와 패턴 설정이 저장되지 않았을 수 있습니다.</translation>
    </message>
    <message>
        <source>成績ファイルが大きすぎるため、読み込みませんでした。ファイルはそのままにしてあります。<byte value="xd"/>
%1</source>
        <extracomment>At start-up; %1 is the results file, far larger than any real history.</extracomment>
        <translation>기록 파일이 너무 커서 읽지 않았습니다. 파일은 그대로 두었습니다.<byte value="xd"/>
%1</translation>
    </message>
</context>
</TS>
