<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Dialog</name>
    <message>
        <source>Could not create the file. The earlier file could not be restored.</source>
        <extracomment>The worksheet file could not be written over the earlier file of its name, and that earlier file could not be put back as it was; the dialog stays open. A box of its own.</extracomment>
        <translation>ファイルを作成できませんでした。元のファイルも元に戻せませんでした。</translation>
    </message>
    <message>
        <source>Could not create the file.</source>
        <extracomment>The worksheet file could not be written (no such folder, no right to write there, a full disk, a name no file can have); the dialog stays open.</extracomment>
        <translation>ファイルを作成できませんでした。</translation>
    </message>
    <message>
        <source>File Created!</source>
        <extracomment>The worksheet file has been saved.</extracomment>
        <translation>ファイルを保存しました。</translation>
    </message>
    <message>
        <source>Could not access drive.</source>
        <extracomment>The drive (volume) or folder chosen in the save dialog cannot be opened.</extracomment>
        <translation>ドライブを開けません。</translation>
    </message>
    <message>
        <source>Save File</source>
        <extracomment>Title of the save dialog.</extracomment>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>Drive</source>
        <extracomment>What a screen reader calls the list of drives (volumes) in the save dialog.</extracomment>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>What a screen reader calls the list of folders in the save dialog.</extracomment>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Filename:</source>
        <extracomment>Stands above the box for the file&apos;s name, which hides whatever reaches below the line: use no letter with a tail (g, j, p, q, y).</extracomment>
        <translation>ファイル名：</translation>
    </message>
    <message>
        <source>Filename</source>
        <extracomment>What a screen reader calls the box for the file&apos;s name.</extracomment>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <extracomment>A choice in the save dialog&apos;s list of file types, 150 pixels wide.</extracomment>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <extracomment>A choice in the save dialog&apos;s list of file types, 150 pixels wide.</extracomment>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>File type</source>
        <extracomment>What a screen reader calls the save dialog&apos;s list of file types (text or PDF).</extracomment>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button that saves the worksheet file; 81 pixels.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button that closes the save dialog without saving; 81 pixels.</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Where do you wish to save the PDF file?</source>
        <extracomment>Heading of the save dialog while &quot;PDF file (*.pdf)&quot; is chosen, one line of 257 pixels.</extracomment>
        <translation>PDF ファイルをどこに保存しますか？</translation>
    </message>
    <message>
        <source>Where do you wish to save the text file?</source>
        <extracomment>Heading of the save dialog, one line of 257 pixels.</extracomment>
        <translation>テキストファイルをどこに保存しますか？</translation>
    </message>
    <message>
        <source>Could not create the pupils&apos; files. None of them was written.</source>
        <extracomment>A worksheet file for each pupil was asked for, and one of them could not be written (no right to write there, a full disk); the dialog stays open.</extracomment>
        <translation>児童ごとのファイルを作成できませんでした。どのファイルも保存されていません。</translation>
    </message>
</context>
<context>
    <name>DrillMode</name>
    <message>
        <source>Some answers could not be recorded.</source>
        <extracomment>Message when the drill is left and some of the pupil&apos;s answers could not be written to the record (a full disk, say).</extracomment>
        <translation>記録できなかった答えがあります。</translation>
    </message>
    <message>
        <source>Practising: %1</source>
        <extracomment>Stands at the bottom of the drill&apos;s screens while a pupil chosen in &quot;Who is practising?&quot; practises; %1 is the pupil&apos;s name.</extracomment>
        <translation>練習中：%1</translation>
    </message>
    <message>
        <source>Right: %1 of %2</source>
        <extracomment>The tally on the problem screen, in bold letters, 329 pixels: %1 answers right of %2 answered so far.</extracomment>
        <translation>%2問中%1問正解</translation>
    </message>
    <message numerus="yes">
        <source>You answered %n problems and got %1 right.</source>
        <extracomment>Message when the pupil leaves the drill: %n problems answered, %1 of them right.</extracomment>
        <translation>
            <numerusform>%n問に答えて、%1問正解しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You answered %n problem and got %1 right.</source>
        <extracomment>The same message when one problem was answered (English singular); give it the same forms as &quot;You answered %n problems and got %1 right.&quot;</extracomment>
        <translation>
            <numerusform>%n問に答えて、%1問正解しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Practise these again: %1.</source>
        <extracomment>Second line of the message when the pupil leaves the drill: %1 lists the problems answered wrongly, such as &quot;7 x 8, 56 / 7&quot;.</extracomment>
        <translation>もう一度練習しよう：%1</translation>
    </message>
    <message>
        <source>Wrong, the correct awnser is %1.</source>
        <extracomment>After a wrong answer; %1 is the correct answer, a whole number such as 42 or -4, and %2 the problem solved in the drill&apos;s signs, such as &quot;6 x 9 = 54&quot; (use either or both). (The English is misspelt on purpose.)</extracomment>
        <translation>ざんねん！正しくは %2 です。</translation>
    </message>
</context>
<context>
    <name>DrillSettingsPage</name>
    <message>
        <source>Count my answers</source>
        <extracomment>Check box of the Settings dialog&apos;s Drill tab: the problem screen shows how many answers were right, and leaving the drill says how it went. One line.</extracomment>
        <translation>正解の数を数える</translation>
    </message>
    <message>
        <source>Bring back missed problems</source>
        <extracomment>Check box of the Drill tab: a problem answered wrongly comes back later until it is answered right. One line.</extracomment>
        <translation>まちがえた問題をもう一度出す</translation>
    </message>
    <message>
        <source>Read the problems aloud</source>
        <extracomment>Check box of the Drill tab: each problem and the wrong-answer message are spoken. One line.</extracomment>
        <translation>問題を読み上げる</translation>
    </message>
    <message>
        <source>Practise what each pupil needs</source>
        <extracomment>Check box of the Drill tab: for a pupil chosen in &quot;Who is practising?&quot;, the problems they miss or do not know yet come back on later days. One line.</extracomment>
        <translation>児童ごとに必要な問題を練習する</translation>
    </message>
    <message>
        <source>3 seconds</source>
        <extracomment>Choice of &quot;Quick enough&quot;: a right answer within 3 seconds counts towards knowing it.</extracomment>
        <translation>3秒</translation>
    </message>
    <message>
        <source>6 seconds</source>
        <extracomment>Choice of &quot;Quick enough&quot;, the standard one.</extracomment>
        <translation>6秒</translation>
    </message>
    <message>
        <source>Any time</source>
        <extracomment>Choice of &quot;Quick enough&quot;: every right answer counts, however long it took.</extracomment>
        <translation>時間制限なし</translation>
    </message>
    <message>
        <source>Quick enough</source>
        <extracomment>Stands left of the list &quot;3 seconds&quot;, &quot;6 seconds&quot;, &quot;Any time&quot;: how quickly a pupil&apos;s right answer must come to count towards knowing the problem.</extracomment>
        <translation>答える速さ</translation>
    </message>
    <message>
        <source>Drill</source>
        <extracomment>Tab of the Settings dialog with the drill&apos;s options; one short word.</extracomment>
        <translation>練習</translation>
    </message>
    <message>
        <source>Western</source>
        <extracomment>Choice of &quot;Digits&quot;: the digits 0 to 9 as Europe and the Maghreb write them.</extracomment>
        <translation>算用数字</translation>
    </message>
    <message>
        <source>Eastern Arabic</source>
        <extracomment>Choice of &quot;Digits&quot;: the digits Egypt, the Levant and the Gulf write.</extracomment>
        <translation>東アラビア数字</translation>
    </message>
    <message>
        <source>Persian</source>
        <extracomment>Choice of &quot;Digits&quot;: the digits Iran and Afghanistan write.</extracomment>
        <translation>ペルシア数字</translation>
    </message>
    <message>
        <source>Left to right</source>
        <extracomment>Choice of &quot;Sums are written&quot;: &quot;7 + 3&quot;, the first number on the left.</extracomment>
        <translation>左から右へ</translation>
    </message>
    <message>
        <source>Right to left</source>
        <extracomment>Choice of &quot;Sums are written&quot;: the first number on the right, as schools in Egypt and the Gulf write with Eastern Arabic digits.</extracomment>
        <translation>右から左へ</translation>
    </message>
    <message>
        <source>Digits</source>
        <extracomment>Stands before the list of digit sets: the digits the drill, worksheets and Progress write numbers with.</extracomment>
        <translation>数字</translation>
    </message>
    <message>
        <source>Sums are written</source>
        <extracomment>Stands before the list &quot;Left to right&quot;, &quot;Right to left&quot;: the direction a sum such as &quot;7 + 3 = 10&quot; is read in, on screen and on paper.</extracomment>
        <translation>式を書く向き</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Tallimo</source>
        <extracomment>The program&apos;s name: the window&apos;s title and the start screen&apos;s large heading.</extracomment>
        <translation>Tallimo</translation>
    </message>
    <message>
        <source>Operation</source>
        <extracomment>What a screen reader calls the list of operations (addition, subtraction, ...).</extracomment>
        <translation>計算の種類</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <extracomment>What a screen reader calls the list Easy, Medium, Difficult.</extracomment>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <extracomment>What a screen reader calls the list Yes, No: four answers to click, or a typed one.</extracomment>
        <translation>4つから選ぶ</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>What a screen reader calls the box the pupil types the answer into.</extracomment>
        <translation>答え</translation>
    </message>
    <message>
        <source>Addition</source>
        <extracomment>Operation to practise, shown in a list 46 pixels wide (about 8 letters): the word children read the sign with (&quot;plus&quot;) is shorter than the operation&apos;s name.</extracomment>
        <translation>たし算</translation>
    </message>
    <message>
        <source>Substraction</source>
        <extracomment>Operation to practise (the English word is misspelt on purpose); 46 pixels.</extracomment>
        <translation>ひき算</translation>
    </message>
    <message>
        <source>Division</source>
        <extracomment>Operation to practise; 46 pixels.</extracomment>
        <translation>わり算</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <extracomment>Operation to practise; 46 pixels.</extracomment>
        <translation>かけ算</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Answer to &quot;Multiplechoice? :&quot;: four answers to click.</extracomment>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Answer to &quot;Multiplechoice? :&quot;: the pupil types the answer.</extracomment>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Exercise</source>
        <extracomment>Button that starts a drill (practice, one problem at a time); one line of 63 pixels.</extracomment>
        <translation>練習</translation>
    </message>
    <message>
        <source>Create a test</source>
        <extracomment>Button that opens the worksheet plan (&quot;test&quot; means a worksheet of problems to print or save); one line of 71 pixels.</extracomment>
        <translation>テストを作る</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button that opens the help page; one line of 71 pixels.</extracomment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Welcome To</source>
        <extracomment>Large heading of the start screen, on the line above the program&apos;s name &quot;Tallimo&quot;; 169 pixels in large bold letters (about 11 letters).</extracomment>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Choose what you wish to exercise:</source>
        <extracomment>Stands left of the list of operations (addition, subtraction, ...); must end before the list, 184 pixels (about 32 letters).</extracomment>
        <translation>何を練習する？</translation>
    </message>
    <message>
        <source>Choose the difficulty:</source>
        <extracomment>Stands left of the list Easy, Medium, Difficult; must end before it, 120 pixels.</extracomment>
        <translation>レベルを選ぼう：</translation>
    </message>
    <message>
        <source>Multiplechoice? :</source>
        <extracomment>Stands left of the list Yes, No: Yes shows four answers to click, No lets the pupil type the answer. Must end before the list, 104 pixels (about 18 letters).</extracomment>
        <translation>4つから選ぶ？</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Button that starts the drill chosen in the three lists; one line of 71 pixels.</extracomment>
        <translation>スタート</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Button that opens the Settings dialog (levels, worksheet page, drill); one line of 89 pixels.</extracomment>
        <translation>設定</translation>
    </message>
    <message>
        <source>My progress</source>
        <extracomment>Button of the drill set-up while a pupil chosen in &quot;Who is practising?&quot; practises: opens that pupil&apos;s progress. One line of 113 pixels.</extracomment>
        <translation>自分の記録</translation>
    </message>
    <message>
        <source>Your own levels</source>
        <extracomment>Stands on the drill set-up screen and the worksheet plan when the teacher has changed the levels in the Settings dialog; one line of 105 pixels (about 18 letters).</extracomment>
        <translation>独自のレベル</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button beside the typed answer that checks it; only 23 pixels wide, keep it to two letters.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save test in a text file</source>
        <extracomment>Check box: the worksheet (&quot;test&quot;) is written to a file through the save dialog; 189 pixels (about 34 letters).</extracomment>
        <translation>テキストファイルに保存</translation>
    </message>
    <message>
        <source>Print the test</source>
        <extracomment>Check box: the worksheet (&quot;test&quot;) goes to the printer; 189 pixels.</extracomment>
        <translation>テストを印刷</translation>
    </message>
    <message>
        <source>Answer key</source>
        <extracomment>Check box of the worksheet screen: each worksheet comes with its answers; 85 pixels.</extracomment>
        <translation>解答つき</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>Level of the problems: a choice in the drill and the heading of a row of the worksheet plan. At most 46 pixels (about 8 letters).</extracomment>
        <translation>初級</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>Level of the problems, between Easy and Difficult; at most 46 pixels.</extracomment>
        <translation>中級</translation>
    </message>
    <message>
        <source>Difficult</source>
        <extracomment>Level of the problems, the hardest; at most 46 pixels.</extracomment>
        <translation>上級</translation>
    </message>
    <message>
        <source>questions</source>
        <extracomment>Stands under the total number of problems in the worksheet plan (&quot;24 questions&quot;), whatever the number; 78 pixels.</extracomment>
        <translation>問</translation>
    </message>
    <message>
        <source>Generate test</source>
        <extracomment>Button that saves and/or prints the worksheet; two lines of 63 pixels at most.</extracomment>
        <translation>テスト作成</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Button of the worksheet screen that shows the worksheet&apos;s pages as they would print; one line of 63 pixels.</extracomment>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>A sheet for each pupil</source>
        <extracomment>Check box of the worksheet screen, shown once pupils are added: &quot;Generate test&quot; makes one worksheet for each pupil, with their own problems and name. One line of 281 pixels.</extracomment>
        <translation>児童ごとに1枚ずつ</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button that ends the program; one line of 63 pixels.</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>%1 up</source>
        <extracomment>What a screen reader calls the arrow that adds one to a plan cell; %1 names the cell (&quot;Easy addition&quot;).</extracomment>
        <translation>%1、1つ増やす</translation>
    </message>
    <message>
        <source>%1 down</source>
        <extracomment>What a screen reader calls the arrow that takes one from a plan cell; %1 names the cell.</extracomment>
        <translation>%1、1つ減らす</translation>
    </message>
    <message>
        <source>Easy addition</source>
        <extracomment>What a screen reader calls a cell of the worksheet plan: how many problems of this level and operation the worksheet gets.</extracomment>
        <translation>初級のたし算</translation>
    </message>
    <message>
        <source>Easy subtraction</source>
        <translation>初級のひき算</translation>
    </message>
    <message>
        <source>Easy multiplication</source>
        <translation>初級のかけ算</translation>
    </message>
    <message>
        <source>Easy division</source>
        <translation>初級のわり算</translation>
    </message>
    <message>
        <source>Medium addition</source>
        <translation>中級のたし算</translation>
    </message>
    <message>
        <source>Medium subtraction</source>
        <translation>中級のひき算</translation>
    </message>
    <message>
        <source>Medium multiplication</source>
        <translation>中級のかけ算</translation>
    </message>
    <message>
        <source>Medium division</source>
        <translation>中級のわり算</translation>
    </message>
    <message>
        <source>Difficult addition</source>
        <translation>上級のたし算</translation>
    </message>
    <message>
        <source>Difficult subtraction</source>
        <translation>上級のひき算</translation>
    </message>
    <message>
        <source>Difficult multiplication</source>
        <translation>上級のかけ算</translation>
    </message>
    <message>
        <source>Difficult division</source>
        <translation>上級のわり算</translation>
    </message>
</context>
<context>
    <name>GenerateTest</name>
    <message>
        <source>You must atleast select one option</source>
        <extracomment>Neither &quot;Save test in a text file&quot; nor &quot;Print the test&quot; is checked. (The English is misspelt on purpose.)</extracomment>
        <translation>少なくとも1つ選んでください。</translation>
    </message>
    <message>
        <source>No printer is set up, so the test was not printed. You can save it as a PDF file instead.</source>
        <extracomment>Shown after &quot;Generate test&quot; with &quot;Print the test&quot; checked, when the system has no printer.</extracomment>
        <translation>プリンターが設定されていないため、テストは印刷されませんでした。代わりに PDF ファイルとして保存できます。</translation>
    </message>
</context>
<context>
    <name>HelpCommand</name>
    <message>
        <source>Their has been an error opening the help file, make sure you have the latest windows updates installed(hh.exe is needed)</source>
        <extracomment>The help page could not be opened. (The English, which names the Windows help viewer, keeps its mistakes on purpose; a translation may simply say the help could not be opened.)</extracomment>
        <translation>ヘルプを開けませんでした。</translation>
    </message>
</context>
<context>
    <name>LevelsPage</name>
    <message>
        <source>Addition</source>
        <extracomment>Heading of the Levels tab&apos;s box for addition problems.</extracomment>
        <translation>たし算</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <extracomment>Heading of the Levels tab&apos;s box for subtraction problems.</extracomment>
        <translation>ひき算</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <extracomment>Heading of the Levels tab&apos;s box for multiplication problems.</extracomment>
        <translation>かけ算</translation>
    </message>
    <message>
        <source>Division</source>
        <extracomment>Heading of the Levels tab&apos;s box for division problems.</extracomment>
        <translation>わり算</translation>
    </message>
    <message>
        <source>First numbers</source>
        <extracomment>Column heading over the boxes of the first numbers of a problem (7 in 7 + 5); about 20 letters.</extracomment>
        <translation>1つ目の数</translation>
    </message>
    <message>
        <source>Second numbers</source>
        <extracomment>Column heading over the boxes of the second numbers of a problem (5 in 7 + 5); about 20 letters.</extracomment>
        <translation>2つ目の数</translation>
    </message>
    <message>
        <source>Numbers to divide</source>
        <extracomment>Column heading over the boxes of the numbers to divide (84 in 84 : 12); about 20 letters.</extracomment>
        <translation>わられる数</translation>
    </message>
    <message>
        <source>Divisors</source>
        <extracomment>Column heading over the boxes of the divisors (12 in 84 : 12); about 20 letters.</extracomment>
        <translation>わる数</translation>
    </message>
    <message>
        <source>%1, first numbers</source>
        <extracomment>What a screen reader calls a box of the Levels tab; %1 is a level and an operation as in the worksheet plan (&quot;Easy addition&quot;). The box holds the first numbers of that level&apos;s problems (for division the numbers to divide).</extracomment>
        <translation>%1、1つ目の数</translation>
    </message>
    <message>
        <source>%1, second numbers</source>
        <extracomment>What a screen reader calls a box of the Levels tab; %1 as above. The box holds the second numbers of that level&apos;s problems (for division the divisors).</extracomment>
        <translation>%1、2つ目の数</translation>
    </message>
    <message>
        <source>No carrying</source>
        <extracomment>Check box of the Levels tab, under the addition levels: no column of a sum adds up to 10 or more.</extracomment>
        <translation>くり上がりなし</translation>
    </message>
    <message>
        <source>No answers below zero</source>
        <extracomment>Check box of the Levels tab, under the subtraction levels: the answer is never a negative number.</extracomment>
        <translation>答えが0より小さくならない</translation>
    </message>
    <message>
        <source>No borrowing</source>
        <extracomment>Check box of the Levels tab, under the subtraction levels: no column needs to borrow from the next.</extracomment>
        <translation>くり下がりなし</translation>
    </message>
    <message>
        <source>Problem form:</source>
        <extracomment>Stands left of the list of problem forms in the Levels tab.</extracomment>
        <translation>問題の形：</translation>
    </message>
    <message>
        <source>Problem form</source>
        <extracomment>What a screen reader calls the list of problem forms in the Levels tab.</extracomment>
        <translation>問題の形</translation>
    </message>
    <message>
        <source>Find the answer</source>
        <extracomment>A problem form: the pupil gives the answer (7 + 5 = ?).</extracomment>
        <translation>答えを求める</translation>
    </message>
    <message>
        <source>Find a missing number</source>
        <extracomment>A problem form: the pupil gives one of the two numbers (7 + ? = 12).</extracomment>
        <translation>あてはまる数を求める</translation>
    </message>
    <message>
        <source>Mixed</source>
        <extracomment>A problem form: each problem is one of the two forms above, at random.</extracomment>
        <translation>両方まぜる</translation>
    </message>
    <message>
        <source>Standard levels</source>
        <extracomment>Button of the Levels tab that puts every box, check box and the problem form back as they were when the program was new.</extracomment>
        <translation>標準のレベルに戻す</translation>
    </message>
    <message>
        <source>Levels</source>
        <extracomment>Tab of the Settings dialog where a teacher sets the numbers of each level.</extracomment>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Write whole numbers from 0 to 9999, such as 2-5, 10.</source>
        <extracomment>Shown on OK when a box of the Levels tab is not a list of numbers. Keep &quot;2-5, 10&quot; as it is: it is what the pupil&apos;s teacher types.</extracomment>
        <translation>0から9999までの整数を書いてください（例：2-5, 10）。</translation>
    </message>
    <message>
        <source>No %1 problem fits these numbers.</source>
        <extracomment>Shown on OK when the numbers and rules of a level leave no problem at all; %1 is a level and an operation as in the worksheet plan (&quot;Easy division&quot;).</extracomment>
        <translation>この数では%1の問題を作れません。</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Tallimo</source>
        <extracomment>Title of every message box: the program&apos;s name.</extracomment>
        <translation>Tallimo</translation>
    </message>
</context>
<context>
    <name>PlanScreen</name>
    <message>
        <source>No sheet for each pupil can be made now. %1</source>
        <extracomment>Tooltip of &quot;A sheet for each pupil&quot; while the pupils&apos; record cannot be read; %1 says what is wrong with it.</extracomment>
        <translation>今は児童ごとのテストを作れません。%1</translation>
    </message>
</context>
<context>
    <name>PreviewCommand</name>
    <message>
        <source>Preview</source>
        <extracomment>Title of the window that shows the worksheet&apos;s pages as they would print.</extracomment>
        <translation>印刷プレビュー</translation>
    </message>
</context>
<context>
    <name>ProblemText</name>
    <message>
        <source>+</source>
        <extracomment>Sign of addition in the drill&apos;s questions (&quot;7 + 3 :&quot;) and over the plan&apos;s column; a single sign as the pupil&apos;s school writes it.</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>Sign of subtraction in the drill&apos;s questions (&quot;45 - 8 :&quot;) and over the plan&apos;s column; a single sign as the pupil&apos;s school writes it.</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>/</source>
        <extracomment>Sign of division in the drill&apos;s questions (&quot;84 / 12 :&quot;) and over the plan&apos;s column; a single sign as the pupil&apos;s school writes it (&quot;:&quot; where schools use it).</extracomment>
        <translation>÷</translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>Sign of multiplication in the drill&apos;s questions (&quot;6 x 9 :&quot;) and over the plan&apos;s column; a single sign as the pupil&apos;s school writes it (&quot;·&quot; or &quot;×&quot;).</extracomment>
        <translation>×</translation>
    </message>
    <message>
        <source>%1 :</source>
        <extracomment>The drill&apos;s question, in large letters in a box of 193 pixels: %1 is the problem such as &quot;6 x 9&quot; or &quot;84 / 12&quot;. Write it as the pupil&apos;s school asks, e.g. &quot;%1 = ?&quot;; the English &quot; :&quot; tail reads as a division sign in many languages.</extracomment>
        <translation>%1 = ?</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Pupil</source>
        <extracomment>Column of the Progress window&apos;s class table: the pupil&apos;s name.</extracomment>
        <translation>児童</translation>
    </message>
    <message>
        <source>Known</source>
        <extracomment>Column of the class table: how many facts the pupil knows.
----------
The legend under a pupil&apos;s grid: a green cell with a dot.</extracomment>
        <translation>覚えた</translation>
    </message>
    <message>
        <source>Learning</source>
        <extracomment>Column of the class table: how many facts the pupil is learning.
----------
The legend under a pupil&apos;s grid: an amber cell with a ring.</extracomment>
        <translation>練習中</translation>
    </message>
    <message>
        <source>Answers this week</source>
        <extracomment>Column of the class table: answers given since the week began.</extracomment>
        <translation>今週の解答数</translation>
    </message>
    <message>
        <source>Last practised</source>
        <extracomment>Column of the class table: the day the pupil last practised.</extracomment>
        <translation>最後の練習</translation>
    </message>
    <message>
        <source>Whole class</source>
        <extracomment>The accessible name of the Progress window&apos;s table of every pupil.
----------
The first item of the Progress window&apos;s list of pupils: the table of every pupil.</extracomment>
        <translation>クラス全体</translation>
    </message>
    <message>
        <source>Problem</source>
        <extracomment>Column of the list of a pupil&apos;s problems with numbers above 12: the problem.</extracomment>
        <translation>問題</translation>
    </message>
    <message>
        <source>Box</source>
        <extracomment>Column of that list: the problem&apos;s box in the pupil&apos;s schedule, 1 to 5.</extracomment>
        <translation>ボックス</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>Column of that list: answers given right.</extracomment>
        <translation>正解</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>Column of that list: answers given wrong.</extracomment>
        <translation>まちがい</translation>
    </message>
    <message>
        <source>Median time</source>
        <extracomment>Column of that list: the median time the pupil took to answer.</extracomment>
        <translation>時間（中央値）</translation>
    </message>
    <message>
        <source>Problems with larger numbers</source>
        <extracomment>Heading and accessible name of the list of a pupil&apos;s problems with numbers above 12.</extracomment>
        <translation>大きい数の問題</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The title kept in a PDF file of the Progress window.
----------
Title of the window where a teacher sees what each pupil knows.</extracomment>
        <translation>学習の記録</translation>
    </message>
    <message>
        <source>Addition</source>
        <extracomment>An operation in the Progress window&apos;s list, in its PDF pages and in a CSV file&apos;s heading of a pupil&apos;s grid.</extracomment>
        <translation>たし算</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>ひき算</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>わり算</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>かけ算</translation>
    </message>
    <message>
        <source>not yet</source>
        <extracomment>How a screen reader reads a fact the pupil has not met yet, in &quot;7 x 8: not yet, 0 right, 0 wrong&quot;.</extracomment>
        <translation>まだ</translation>
    </message>
    <message>
        <source>learning</source>
        <extracomment>A fact the pupil has met but does not know yet, in &quot;7 x 8: learning, 3 right, 2 wrong&quot;.</extracomment>
        <translation>練習中</translation>
    </message>
    <message>
        <source>known</source>
        <extracomment>A fact answered right and quickly on at least two days, in &quot;7 x 8: known, 5 right, 0 wrong&quot;.</extracomment>
        <translation>覚えた</translation>
    </message>
    <message>
        <source>Not yet</source>
        <extracomment>The legend under a pupil&apos;s grid: a grey cell with a dash.</extracomment>
        <translation>まだ</translation>
    </message>
    <message>
        <source>%1: %2, %3 right, %4 wrong</source>
        <extracomment>The name a screen reader reads for a cell of a pupil&apos;s grid: %1 the fact (&quot;7 x 8&quot;), %2 how far the pupil is with it (&quot;not yet&quot;, &quot;learning&quot; or &quot;known&quot;), %3 and %4 the answers given right and wrong.</extracomment>
        <translation>%1：%2、正解%3回、まちがい%4回</translation>
    </message>
    <message numerus="yes">
        <source>Known: %1 · Learning: %2 · Answers in the last 7 days: %3 on %n days</source>
        <extracomment>Above a pupil&apos;s grid: %1 facts known and %2 being learnt of this operation, %3 answers given in the last 7 days (every operation), on %n different days.</extracomment>
        <translation>
            <numerusform>覚えた：%1 · 練習中：%2 · 最近7日間の解答：%n日で%3問</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Known: %1 · Learning: %2 · Answers in the last 7 days: %3 on %n day</source>
        <extracomment>The same line when the pupil practised on one day (English singular); give it the same forms as the line above.</extracomment>
        <translation>
            <numerusform>覚えた：%1 · 練習中：%2 · 最近7日間の解答：%n日で%3問</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A median answer time in seconds, such as &quot;2.4 s&quot;.</extracomment>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>The class table&apos;s &quot;Last practised&quot; for a pupil who has not practised yet.</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <extracomment>Button of the Progress window: writes the grids or the class table shown to a PDF file.</extracomment>
        <translation>PDF で保存...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <extracomment>Button of the Progress window: writes every listed pupil&apos;s problems to a CSV file.</extracomment>
        <translation>CSV に書き出す...</translation>
    </message>
    <message>
        <source>Operations</source>
        <extracomment>Accessible name of the Progress window&apos;s list of the four operations.</extracomment>
        <translation>計算の種類</translation>
    </message>
    <message>
        <source>Pupils</source>
        <extracomment>Accessible name of the Progress window&apos;s list of pupils.</extracomment>
        <translation>児童</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <extracomment>Title of the file dialog of the Progress window&apos;s &quot;Save as PDF...&quot; button.</extracomment>
        <translation>PDF で保存</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <extracomment>File type in the Progress window&apos;s save dialog.</extracomment>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>Title of the file dialog of the Progress window&apos;s &quot;Export CSV...&quot; button.</extracomment>
        <translation>CSV に書き出す</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>File type in the Progress window&apos;s export dialog.</extracomment>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>%1 · Class %2</source>
        <extracomment>The line under the title of a Progress PDF page: %1 is the date it was made, %2 the class.</extracomment>
        <translation>%1 · クラス %2</translation>
    </message>
    <message>
        <source>The pupils&apos; record cannot be read, so there is no progress to show.</source>
        <extracomment>Stands above the Progress window&apos;s lists when the pupils&apos; record cannot be read.</extracomment>
        <translation>児童の記録を読み込めないため、表示できる学習の記録がありません。</translation>
    </message>
</context>
<context>
    <name>PupilRecord</name>
    <message>
        <source>The school&apos;s server cannot be reached. Answers will be sent when it can.</source>
        <translation>学校のサーバーに接続できません。接続でき次第、答えを送信します。</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be used: this computer lacks the PostgreSQL driver for Qt (the package libqt6sql6-psql). Answers are kept on this computer.</source>
        <translation>学校のサーバーを使えません。このコンピューターには Qt 用の PostgreSQL ドライバー（パッケージ libqt6sql6-psql）がありません。答えはこのコンピューターに保存されます。</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be found: the name in Tallimo&apos;s school settings is not known on the network. Answers are kept on this computer.</source>
        <translation>学校のサーバーが見つかりません。Tallimo の学校の設定にある名前がネットワーク上にありません。答えはこのコンピューターに保存されます。</translation>
    </message>
    <message>
        <source>The school&apos;s server refused Tallimo&apos;s password: the password file on this computer needs checking. Answers are kept on this computer.</source>
        <translation>学校のサーバーが Tallimo のパスワードを受け付けませんでした。このコンピューターのパスワードファイルを確認してください。答えはこのコンピューターに保存されます。</translation>
    </message>
    <message>
        <source>The school&apos;s server refused a secure connection: its certificate or the settings&apos; sslmode need checking. Answers are kept on this computer.</source>
        <translation>学校のサーバーが安全な接続を受け付けませんでした。サーバーの証明書か、設定の sslmode を確認してください。答えはこのコンピューターに保存されます。</translation>
    </message>
    <message>
        <source>Tallimo&apos;s role on the school&apos;s server lacks the rights it needs: the grants in Tallimo&apos;s README need running. Answers are kept on this computer.</source>
        <translation>学校のサーバーで Tallimo のロールに必要な権限がありません。Tallimo の README にある権限の付与（GRANT）を実行してください。答えはこのコンピューターに保存されます。</translation>
    </message>
    <message>
        <source>The school&apos;s server holds a record made by a newer version of Tallimo: this computer&apos;s Tallimo needs updating. Answers are kept on this computer.</source>
        <translation>学校のサーバーには新しいバージョンの Tallimo で作られた記録があります。このコンピューターの Tallimo を更新してください。答えはこのコンピューターに保存されます。</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be used just now. Answers are kept on this computer.</source>
        <translation>学校のサーバーは今は使えません。答えはこのコンピューターに保存されます。</translation>
    </message>
    <message>
        <source>The pupils&apos; record was made by a newer version of Tallimo, so it is shown but nothing is recorded.</source>
        <translation>児童の記録は新しいバージョンの Tallimo で作られているため、表示はしますが何も記録しません。</translation>
    </message>
    <message>
        <source>The pupils&apos; record cannot be read, so nothing is recorded.</source>
        <translation>児童の記録を読み込めないため、何も記録しません。</translation>
    </message>
    <message>
        <source>The file %1 is damaged. Keep it for a technician: once it is moved elsewhere, Tallimo starts a new record there.</source>
        <extracomment>Follows &quot;The pupils&apos; record cannot be read, so nothing is recorded.&quot; when the file is damaged; %1 is the file&apos;s path.</extracomment>
        <translation>ファイル %1 がこわれています。技術担当の方のために残しておいてください。別の場所に移すと、Tallimo は元の場所に新しい記録を作ります。</translation>
    </message>
</context>
<context>
    <name>PupilsPage</name>
    <message>
        <source>A pupil&apos;s name needs at least one character.</source>
        <extracomment>Message when a pupil&apos;s name is empty or only blanks.</extracomment>
        <translation>名前は1文字以上にしてください。</translation>
    </message>
    <message>
        <source>A pupil&apos;s name can have at most 40 characters.</source>
        <extracomment>Message when a pupil&apos;s name is longer than 40 characters.</extracomment>
        <translation>名前は40文字以内にしてください。</translation>
    </message>
    <message>
        <source>There is a pupil called %1 already.</source>
        <extracomment>Message when another pupil has the same name (capitals and small letters count as the same); %1 is the name.</extracomment>
        <translation>「%1」という名前の児童はすでにいます。</translation>
    </message>
    <message>
        <source>Added 1 pupil.</source>
        <extracomment>Message after importing a class list that added one pupil.</extracomment>
        <translation>1人の児童を追加しました。</translation>
    </message>
    <message numerus="yes">
        <source>Added %n pupils.</source>
        <extracomment>Message after importing a class list; %n is the number of pupils added (never 1: that is &quot;Added 1 pupil.&quot;).</extracomment>
        <translation>
            <numerusform>%n人の児童を追加しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n (already in the list or empty).</source>
        <extracomment>Follows &quot;Added 27 pupils.&quot; when some names of the file were already in the list or empty lines; %n is their number.</extracomment>
        <translation>
            <numerusform>%n件を飛ばしました（すでに一覧にあるか、空の行）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Add...</source>
        <extracomment>Button of the Pupils tab that adds a pupil (asks for the name).</extracomment>
        <translation>追加...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <extracomment>Button of the Pupils tab that renames the chosen pupil.</extracomment>
        <translation>名前の変更...</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button of the Pupils tab that removes the chosen pupil and all their answers.</extracomment>
        <translation>削除</translation>
    </message>
    <message>
        <source>Import class list...</source>
        <extracomment>Button of the Pupils tab that adds the names of a text or CSV file.</extracomment>
        <translation>名簿の読み込み...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <extracomment>Button of the Pupils tab that opens the window of what each pupil knows.</extracomment>
        <translation>学習の記録...</translation>
    </message>
    <message>
        <source>Pupils</source>
        <extracomment>Accessible name of the list of pupils on the Pupils tab.
----------
Tab of the Settings dialog with the class list; one short word.</extracomment>
        <translation>児童</translation>
    </message>
    <message>
        <source>Add a pupil</source>
        <extracomment>Title of the window that asks for a new pupil&apos;s name.</extracomment>
        <translation>児童の追加</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Stands over the box where a pupil&apos;s name is typed.</extracomment>
        <translation>名前：</translation>
    </message>
    <message>
        <source>The pupil could not be added.</source>
        <extracomment>Message when the record refused a new pupil (the disk is full, say).</extracomment>
        <translation>児童を追加できませんでした。</translation>
    </message>
    <message>
        <source>Rename a pupil</source>
        <extracomment>Title of the window that asks for a pupil&apos;s new name.</extracomment>
        <translation>児童の名前の変更</translation>
    </message>
    <message>
        <source>The pupil could not be renamed.</source>
        <extracomment>Message when the record could not store a pupil&apos;s new name.</extracomment>
        <translation>児童の名前を変更できませんでした。</translation>
    </message>
    <message>
        <source>Remove %1 and everything recorded for %1?</source>
        <extracomment>Asked before a pupil is removed; %1 is the pupil&apos;s name (twice).</extracomment>
        <translation>「%1」と、「%1」について記録されたすべてを削除しますか？</translation>
    </message>
    <message>
        <source>The pupil could not be removed.</source>
        <extracomment>Message when a pupil could not be removed from the record.</extracomment>
        <translation>児童を削除できませんでした。</translation>
    </message>
    <message>
        <source>Import class list</source>
        <extracomment>Title of the file window that picks a class list.</extracomment>
        <translation>名簿の読み込み</translation>
    </message>
    <message>
        <source>Class lists (*.txt *.csv);;All files (*)</source>
        <extracomment>The file window&apos;s kinds of file: keep the patterns in brackets and the &quot;;;&quot;.</extracomment>
        <translation>名簿 (*.txt *.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <extracomment>Message when the chosen class list file cannot be opened.</extracomment>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The file is not a class list: one name a line, or a CSV file with a column &quot;Name&quot;.</source>
        <extracomment>Message when the chosen file is no class list (not UTF-8 text, say).</extracomment>
        <translation>このファイルは名簿ではありません。1行に1人ずつ名前を書いたファイルか、「Name」列のある CSV ファイルを選んでください。</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be added.</source>
        <extracomment>Follows the import message when the record refused some names (a full disk, say); %n is their number.</extracomment>
        <translation>
            <numerusform>%n件を追加できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A name or a column title quoted in a message; %1 is the text.</extracomment>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Stands between the quoted names or column titles listed in a message.</extracomment>
        <translation>、</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n longer than 40 characters: %1.</source>
        <extracomment>Follows the import message when some names were longer than 40 characters (they were not added); %n is their number, %1 the names, each in quotes (cut after 40 characters) with &quot;...&quot; after the first five.</extracomment>
        <translation>
            <numerusform>40文字を超える%n件を飛ばしました：%1。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is not a class list: its first line has the columns %1, but none is called &quot;Name&quot; or &quot;Pupil&quot;. Give the column of the names one of these titles and import the file again.</source>
        <extracomment>Message when a class list&apos;s first line has columns but none is the pupils&apos; names; %1 is the column titles found, each in quotes.</extracomment>
        <translation>このファイルは名簿ではありません。1行目には %1 の列がありますが、「Name」または「Pupil」という列がありません。名前の列の見出しをどちらかにして、もう一度読み込んでください。</translation>
    </message>
    <message>
        <source>The file is not a class list the program can read: save it as UTF-8 text (in a spreadsheet: &quot;CSV UTF-8&quot;) and import it again.</source>
        <extracomment>Message when a class list is in an encoding the program does not read (UTF-16, say).</extracomment>
        <translation>このファイルはプログラムが読める名簿ではありません。UTF-8 のテキストとして保存し（表計算ソフトでは「CSV UTF-8」）、もう一度読み込んでください。</translation>
    </message>
    <message>
        <source>There is a pupil called %1 already, in no class.</source>
        <extracomment>Message when a pupil of no class, not listed on this machine, has the name; %1 is that pupil&apos;s name as listed.</extracomment>
        <translation>「%1」という名前の児童はすでにいます（どのクラスにも属していません）。</translation>
    </message>
    <message>
        <source>There is a pupil called %1 in class %2 already.</source>
        <extracomment>Message when a pupil of another class has the name; %1 is that pupil&apos;s name as listed, %2 the class (as &quot;3B&quot;).</extracomment>
        <translation>「%1」という名前の児童はすでに%2組にいます。</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <extracomment>Title of the dialog where a teacher sets the levels, the worksheet page and the drill.</extracomment>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>This computer has no sound output to read aloud with.</source>
        <extracomment>Tooltip of the disabled &quot;Read the problems aloud&quot; box: the computer has no sound output; one or two short lines.</extracomment>
        <translation>このコンピューターには読み上げに使える音声出力がありません。</translation>
    </message>
    <message>
        <source>No speech engine is installed (qt6-speech-flite-plugin or qt6-speech-speechd-plugin).</source>
        <extracomment>Tooltip of the disabled &quot;Read the problems aloud&quot; box; one or two short lines. The package names are Debian&apos;s and stay as they are.</extracomment>
        <translation>音声エンジンがインストールされていません（qt6-speech-flite-plugin または qt6-speech-speechd-plugin）。</translation>
    </message>
    <message>
        <source>The speech engine does not start.</source>
        <extracomment>Tooltip of the disabled &quot;Read the problems aloud&quot; box: an engine is installed but does not start; one or two short lines.</extracomment>
        <translation>音声エンジンが起動しません。</translation>
    </message>
    <message>
        <source>The speech engine has no voice for this language.</source>
        <extracomment>Tooltip of the disabled &quot;Read the problems aloud&quot; box: the speech engine cannot speak the program&apos;s language; one or two short lines.</extracomment>
        <translation>音声エンジンに日本語の音声がありません。</translation>
    </message>
    <message>
        <source>Reading aloud is not available.</source>
        <extracomment>Tooltip of the disabled &quot;Read the problems aloud&quot; box when the program has no speech at all; one or two short lines.</extracomment>
        <translation>読み上げは使えません。</translation>
    </message>
</context>
<context>
    <name>SpokenProblem</name>
    <message>
        <source>%1 plus %2</source>
        <comment>Read aloud by the speech engine: an addition, %1 and %2 are numbers.</comment>
        <translation>%1 たす %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <comment>Read aloud: a subtraction, %1 and %2 are numbers.</comment>
        <translation>%1 ひく %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <comment>Read aloud: a division, %1 divided by %2.</comment>
        <translation>%1 わる %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <comment>Read aloud: a multiplication, %1 and %2 are numbers.</comment>
        <translation>%1 かける %2</translation>
    </message>
    <message>
        <source>%1 plus %2 makes %3</source>
        <comment>Read aloud: an addition with a number missing, as in &quot;7 plus what makes 12&quot;; %1 or %2 is the word for the missing number, %3 the sum.</comment>
        <translation>%1 たす %2 は %3</translation>
    </message>
    <message>
        <source>%1 minus %2 makes %3</source>
        <comment>Read aloud: a subtraction with a number missing, as in &quot;12 minus what makes 5&quot;; %3 is the result.</comment>
        <translation>%1 ひく %2 は %3</translation>
    </message>
    <message>
        <source>%1 divided by %2 makes %3</source>
        <comment>Read aloud: a division with a number missing, as in &quot;56 divided by what makes 7&quot;; %3 is the result.</comment>
        <translation>%1 わる %2 は %3</translation>
    </message>
    <message>
        <source>%1 times %2 makes %3</source>
        <comment>Read aloud: a multiplication with a number missing, as in &quot;6 times what makes 54&quot;; %3 is the product.</comment>
        <translation>%1 かける %2 は %3</translation>
    </message>
    <message>
        <source>what</source>
        <extracomment>Read aloud in place of the missing number: &quot;7 plus what makes 12&quot;.</extracomment>
        <translation>いくつ</translation>
    </message>
    <message>
        <source>minus %1</source>
        <extracomment>Read aloud: a number below zero, %1 its size (&quot;minus 4&quot;).</extracomment>
        <translation>マイナス %1</translation>
    </message>
    <message>
        <source>Wrong, the correct answer is %1.</source>
        <extracomment>Read aloud after a wrong answer; %1 is the correct answer, read as a number.</extracomment>
        <translation>ざんねん、正しい答えは %1 です。</translation>
    </message>
</context>
<context>
    <name>WhoIsPractising</name>
    <message>
        <source>Who is practising?</source>
        <extracomment>Title of the window that opens with &quot;Exercise&quot; when the teacher has added pupils, and the question in large letters above the pupils&apos; names in it.</extracomment>
        <translation>だれが練習する？</translation>
    </message>
    <message>
        <source>Someone else</source>
        <extracomment>The last button of &quot;Who is practising?&quot;: a child not on the list practises, and nothing is recorded.</extracomment>
        <translation>ほかの人</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Name: ________________   Date: __________   Score: ____ / %1</source>
        <extracomment>The line under the heading of a worksheet where the pupil writes a name and the date, and the teacher the score; %1 is the number of problems. Keep the blanks (underscores) about as long; the line is made smaller until it fits across the page.</extracomment>
        <translation>名前：________________   日付：__________   得点：____ / %1</translation>
    </message>
    <message>
        <source>Name: %1   Date: __________   Score: ____ / %2</source>
        <extracomment>The name line of a worksheet made for one pupil: %1 is the pupil&apos;s name, %2 the number of problems. Keep the blanks (underscores) about as long as in the line without a name.</extracomment>
        <translation>名前：%1   日付：__________   得点：____ / %2</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Heading of the answer page of a printed worksheet or PDF file
----------
First line of the answer key&apos;s text file</extracomment>
        <translation>解答</translation>
    </message>
    <message>
        <source>Math Test</source>
        <extracomment>First line of a saved worksheet, above the problems (&quot;7 + 3 =&quot;).</extracomment>
        <translation>算数テスト</translation>
    </message>
</context>
<context>
    <name>WorksheetPageTab</name>
    <message>
        <source>Title</source>
        <extracomment>Label of the text box for a worksheet&apos;s own heading (empty: the &quot;Math Test&quot; picture); also what a screen reader calls the box. About 15 letters.</extracomment>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Name and date line</source>
        <extracomment>Check box: a line for the pupil&apos;s name, the date and the score under the worksheet&apos;s heading. About 30 letters.</extracomment>
        <translation>名前と日付の欄</translation>
    </message>
    <message>
        <source>Number the problems</source>
        <extracomment>Check box: &quot;1.&quot;, &quot;2.&quot;, ... before each problem of a worksheet. About 30 letters.</extracomment>
        <translation>問題に番号をつける</translation>
    </message>
    <message>
        <source>Columns</source>
        <extracomment>Label of the number of columns (1 to 4) the problems fill on a worksheet page. About 15 letters.</extracomment>
        <translation>列の数</translation>
    </message>
    <message>
        <source>Font size</source>
        <extracomment>Label of the size of the print of a worksheet&apos;s problems. About 15 letters.</extracomment>
        <translation>文字の大きさ</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <extracomment>A size of print in points, in the list &quot;Font size&quot;: &quot;12 pt&quot;. %1 is the number.</extracomment>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Room to write</source>
        <extracomment>Label of the list of the gap left under each problem of a worksheet for working. About 15 letters.</extracomment>
        <translation>計算のスペース</translation>
    </message>
    <message>
        <source>Standard</source>
        <extracomment>The gap under each problem, in the list &quot;Room to write&quot;: none beyond the line&apos;s own.</extracomment>
        <translation>標準</translation>
    </message>
    <message>
        <source>Wide</source>
        <extracomment>The gap under each problem, in the list &quot;Room to write&quot;: one empty line.</extracomment>
        <translation>広い</translation>
    </message>
    <message>
        <source>Widest</source>
        <extracomment>The gap under each problem, in the list &quot;Room to write&quot;: two empty lines.</extracomment>
        <translation>もっと広い</translation>
    </message>
    <message>
        <source>Sums in columns</source>
        <extracomment>Check box: addition, subtraction and multiplication are written one number over the other, as for written arithmetic, with a rule under them. About 30 letters.</extracomment>
        <translation>筆算で書く</translation>
    </message>
    <message>
        <source>Paper</source>
        <extracomment>Label of the list of paper sizes (A4, Letter) of printed worksheets and PDF files. About 15 letters.</extracomment>
        <translation>用紙</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The North American paper size, in the list &quot;Paper&quot;.</extracomment>
        <translation>レター（米国）</translation>
    </message>
    <message>
        <source>Worksheet page</source>
        <extracomment>Tab of the Settings dialog with how a worksheet page looks; about 20 letters.</extracomment>
        <translation>テストのページ</translation>
    </message>
</context>
</TS>
