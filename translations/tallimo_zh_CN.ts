<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Dialog</name>
    <message>
        <source>Could not create the file. The earlier file could not be restored.</source>
        <extracomment>The worksheet file could not be written over the earlier file of its name, and that earlier file could not be put back as it was; the dialog stays open. A box of its own.</extracomment>
        <translation>无法创建文件，原来的文件也没能恢复。</translation>
    </message>
    <message>
        <source>Could not create the file.</source>
        <extracomment>The worksheet file could not be written (no such folder, no right to write there, a full disk, a name no file can have); the dialog stays open.</extracomment>
        <translation>无法创建文件。</translation>
    </message>
    <message>
        <source>File Created!</source>
        <extracomment>The worksheet file has been saved.</extracomment>
        <translation>文件已保存！</translation>
    </message>
    <message>
        <source>Could not access drive.</source>
        <extracomment>The drive (volume) or folder chosen in the save dialog cannot be opened.</extracomment>
        <translation>无法打开这个驱动器。</translation>
    </message>
    <message>
        <source>Save File</source>
        <extracomment>Title of the save dialog.</extracomment>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Drive</source>
        <extracomment>What a screen reader calls the list of drives (volumes) in the save dialog.</extracomment>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>What a screen reader calls the list of folders in the save dialog.</extracomment>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Filename:</source>
        <extracomment>Stands above the box for the file&apos;s name, which hides whatever reaches below the line: use no letter with a tail (g, j, p, q, y).</extracomment>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>Filename</source>
        <extracomment>What a screen reader calls the box for the file&apos;s name.</extracomment>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <extracomment>A choice in the save dialog&apos;s list of file types, 150 pixels wide.</extracomment>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <extracomment>A choice in the save dialog&apos;s list of file types, 150 pixels wide.</extracomment>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>File type</source>
        <extracomment>What a screen reader calls the save dialog&apos;s list of file types (text or PDF).</extracomment>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button that saves the worksheet file; 81 pixels.</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button that closes the save dialog without saving; 81 pixels.</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Where do you wish to save the PDF file?</source>
        <extracomment>Heading of the save dialog while &quot;PDF file (*.pdf)&quot; is chosen, one line of 257 pixels.</extracomment>
        <translation>要把 PDF 文件保存在哪里？</translation>
    </message>
    <message>
        <source>Where do you wish to save the text file?</source>
        <extracomment>Heading of the save dialog, one line of 257 pixels.</extracomment>
        <translation>要把文本文件保存在哪里？</translation>
    </message>
    <message>
        <source>Could not create the pupils&apos; files. None of them was written.</source>
        <extracomment>A worksheet file for each pupil was asked for, and one of them could not be written (no right to write there, a full disk); the dialog stays open.</extracomment>
        <translation>无法为学生创建文件，一个文件也没有保存。</translation>
    </message>
</context>
<context>
    <name>DrillMode</name>
    <message>
        <source>Some answers could not be recorded.</source>
        <extracomment>Message when the drill is left and some of the pupil&apos;s answers could not be written to the record (a full disk, say).</extracomment>
        <translation>有些答案没能记录下来。</translation>
    </message>
    <message>
        <source>Practising: %1</source>
        <extracomment>Stands at the bottom of the drill&apos;s screens while a pupil chosen in &quot;Who is practising?&quot; practises; %1 is the pupil&apos;s name.</extracomment>
        <translation>正在练习：%1</translation>
    </message>
    <message>
        <source>Right: %1 of %2</source>
        <extracomment>The tally on the problem screen, in bold letters, 329 pixels: %1 answers right of %2 answered so far.</extracomment>
        <translation>共 %2 题，答对 %1 题</translation>
    </message>
    <message numerus="yes">
        <source>You answered %n problems and got %1 right.</source>
        <extracomment>Message when the pupil leaves the drill: %n problems answered, %1 of them right.</extracomment>
        <translation>
            <numerusform>你做了 %n 道题，答对了 %1 道。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You answered %n problem and got %1 right.</source>
        <extracomment>The same message when one problem was answered (English singular); give it the same forms as &quot;You answered %n problems and got %1 right.&quot;</extracomment>
        <translation>
            <numerusform>你做了 %n 道题，答对了 %1 道。</numerusform>
        </translation>
    </message>
    <message>
        <source>Practise these again: %1.</source>
        <extracomment>Second line of the message when the pupil leaves the drill: %1 lists the problems answered wrongly, such as &quot;7 x 8, 56 / 7&quot;.</extracomment>
        <translation>这些题再练一练：%1。</translation>
    </message>
    <message>
        <source>Wrong, the correct awnser is %1.</source>
        <extracomment>After a wrong answer; %1 is the correct answer, a whole number such as 42 or -4, and %2 the problem solved in the drill&apos;s signs, such as &quot;6 x 9 = 54&quot; (use either or both). (The English is misspelt on purpose.)</extracomment>
        <translation>不对哦！正确的是 %2。</translation>
    </message>
</context>
<context>
    <name>DrillSettingsPage</name>
    <message>
        <source>Count my answers</source>
        <extracomment>Check box of the Settings dialog&apos;s Drill tab: the problem screen shows how many answers were right, and leaving the drill says how it went. One line.</extracomment>
        <translation>统计我答对的题数</translation>
    </message>
    <message>
        <source>Bring back missed problems</source>
        <extracomment>Check box of the Drill tab: a problem answered wrongly comes back later until it is answered right. One line.</extracomment>
        <translation>做错的题稍后再出</translation>
    </message>
    <message>
        <source>Read the problems aloud</source>
        <extracomment>Check box of the Drill tab: each problem and the wrong-answer message are spoken. One line.</extracomment>
        <translation>朗读题目</translation>
    </message>
    <message>
        <source>Practise what each pupil needs</source>
        <extracomment>Check box of the Drill tab: for a pupil chosen in &quot;Who is practising?&quot;, the problems they miss or do not know yet come back on later days. One line.</extracomment>
        <translation>按每个学生的需要练习</translation>
    </message>
    <message>
        <source>3 seconds</source>
        <extracomment>Choice of &quot;Quick enough&quot;: a right answer within 3 seconds counts towards knowing it.</extracomment>
        <translation>3 秒</translation>
    </message>
    <message>
        <source>6 seconds</source>
        <extracomment>Choice of &quot;Quick enough&quot;, the standard one.</extracomment>
        <translation>6 秒</translation>
    </message>
    <message>
        <source>Any time</source>
        <extracomment>Choice of &quot;Quick enough&quot;: every right answer counts, however long it took.</extracomment>
        <translation>不限时间</translation>
    </message>
    <message>
        <source>Quick enough</source>
        <extracomment>Stands left of the list &quot;3 seconds&quot;, &quot;6 seconds&quot;, &quot;Any time&quot;: how quickly a pupil&apos;s right answer must come to count towards knowing the problem.</extracomment>
        <translation>答题时限</translation>
    </message>
    <message>
        <source>Drill</source>
        <extracomment>Tab of the Settings dialog with the drill&apos;s options; one short word.</extracomment>
        <translation>练习</translation>
    </message>
    <message>
        <source>Western</source>
        <extracomment>Choice of &quot;Digits&quot;: the digits 0 to 9 as Europe and the Maghreb write them.</extracomment>
        <translation>阿拉伯数字</translation>
    </message>
    <message>
        <source>Eastern Arabic</source>
        <extracomment>Choice of &quot;Digits&quot;: the digits Egypt, the Levant and the Gulf write.</extracomment>
        <translation>东阿拉伯数字</translation>
    </message>
    <message>
        <source>Persian</source>
        <extracomment>Choice of &quot;Digits&quot;: the digits Iran and Afghanistan write.</extracomment>
        <translation>波斯数字</translation>
    </message>
    <message>
        <source>Left to right</source>
        <extracomment>Choice of &quot;Sums are written&quot;: &quot;7 + 3&quot;, the first number on the left.</extracomment>
        <translation>从左到右</translation>
    </message>
    <message>
        <source>Right to left</source>
        <extracomment>Choice of &quot;Sums are written&quot;: the first number on the right, as schools in Egypt and the Gulf write with Eastern Arabic digits.</extracomment>
        <translation>从右到左</translation>
    </message>
    <message>
        <source>Digits</source>
        <extracomment>Stands before the list of digit sets: the digits the drill, worksheets and Progress write numbers with.</extracomment>
        <translation>数字</translation>
    </message>
    <message>
        <source>Sums are written</source>
        <extracomment>Stands before the list &quot;Left to right&quot;, &quot;Right to left&quot;: the direction a sum such as &quot;7 + 3 = 10&quot; is read in, on screen and on paper.</extracomment>
        <translation>算式的书写方向</translation>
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
        <translation>运算</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <extracomment>What a screen reader calls the list Easy, Medium, Difficult.</extracomment>
        <translation>难度</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <extracomment>What a screen reader calls the list Yes, No: four answers to click, or a typed one.</extracomment>
        <translation>选择题</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>What a screen reader calls the box the pupil types the answer into.</extracomment>
        <translation>答案</translation>
    </message>
    <message>
        <source>Addition</source>
        <extracomment>Operation to practise, shown in a list 46 pixels wide (about 8 letters): the word children read the sign with (&quot;plus&quot;) is shorter than the operation&apos;s name.</extracomment>
        <translation>加法</translation>
    </message>
    <message>
        <source>Substraction</source>
        <extracomment>Operation to practise (the English word is misspelt on purpose); 46 pixels.</extracomment>
        <translation>减法</translation>
    </message>
    <message>
        <source>Division</source>
        <extracomment>Operation to practise; 46 pixels.</extracomment>
        <translation>除法</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <extracomment>Operation to practise; 46 pixels.</extracomment>
        <translation>乘法</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Answer to &quot;Multiplechoice? :&quot;: four answers to click.</extracomment>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Answer to &quot;Multiplechoice? :&quot;: the pupil types the answer.</extracomment>
        <translation>否</translation>
    </message>
    <message>
        <source>Exercise</source>
        <extracomment>Button that starts a drill (practice, one problem at a time); one line of 63 pixels.</extracomment>
        <translation>练习</translation>
    </message>
    <message>
        <source>Create a test</source>
        <extracomment>Button that opens the worksheet plan (&quot;test&quot; means a worksheet of problems to print or save); one line of 71 pixels.</extracomment>
        <translation>制作试卷</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button that opens the help page; one line of 71 pixels.</extracomment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Welcome To</source>
        <extracomment>Large heading of the start screen, on the line above the program&apos;s name &quot;Tallimo&quot;; 169 pixels in large bold letters (about 11 letters).</extracomment>
        <translation>欢迎使用</translation>
    </message>
    <message>
        <source>Choose what you wish to exercise:</source>
        <extracomment>Stands left of the list of operations (addition, subtraction, ...); must end before the list, 184 pixels (about 32 letters).</extracomment>
        <translation>你想练习什么？</translation>
    </message>
    <message>
        <source>Choose the difficulty:</source>
        <extracomment>Stands left of the list Easy, Medium, Difficult; must end before it, 120 pixels.</extracomment>
        <translation>选择难度：</translation>
    </message>
    <message>
        <source>Multiplechoice? :</source>
        <extracomment>Stands left of the list Yes, No: Yes shows four answers to click, No lets the pupil type the answer. Must end before the list, 104 pixels (about 18 letters).</extracomment>
        <translation>做选择题？</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Button that starts the drill chosen in the three lists; one line of 71 pixels.</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Button that opens the Settings dialog (levels, worksheet page, drill); one line of 89 pixels.</extracomment>
        <translation>设置</translation>
    </message>
    <message>
        <source>My progress</source>
        <extracomment>Button of the drill set-up while a pupil chosen in &quot;Who is practising?&quot; practises: opens that pupil&apos;s progress. One line of 113 pixels.</extracomment>
        <translation>我的学习进度</translation>
    </message>
    <message>
        <source>Your own levels</source>
        <extracomment>Stands on the drill set-up screen and the worksheet plan when the teacher has changed the levels in the Settings dialog; one line of 105 pixels (about 18 letters).</extracomment>
        <translation>自定义难度</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button beside the typed answer that checks it; only 23 pixels wide, keep it to two letters.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save test in a text file</source>
        <extracomment>Check box: the worksheet (&quot;test&quot;) is written to a file through the save dialog; 189 pixels (about 34 letters).</extracomment>
        <translation>保存为文本文件</translation>
    </message>
    <message>
        <source>Print the test</source>
        <extracomment>Check box: the worksheet (&quot;test&quot;) goes to the printer; 189 pixels.</extracomment>
        <translation>打印试卷</translation>
    </message>
    <message>
        <source>Answer key</source>
        <extracomment>Check box of the worksheet screen: each worksheet comes with its answers; 85 pixels.</extracomment>
        <translation>附答案</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>Level of the problems: a choice in the drill and the heading of a row of the worksheet plan. At most 46 pixels (about 8 letters).</extracomment>
        <translation>简单</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>Level of the problems, between Easy and Difficult; at most 46 pixels.</extracomment>
        <translation>中等</translation>
    </message>
    <message>
        <source>Difficult</source>
        <extracomment>Level of the problems, the hardest; at most 46 pixels.</extracomment>
        <translation>困难</translation>
    </message>
    <message>
        <source>questions</source>
        <extracomment>Stands under the total number of problems in the worksheet plan (&quot;24 questions&quot;), whatever the number; 78 pixels.</extracomment>
        <translation>道题</translation>
    </message>
    <message>
        <source>Generate test</source>
        <extracomment>Button that saves and/or prints the worksheet; two lines of 63 pixels at most.</extracomment>
        <translation>生成试卷</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Button of the worksheet screen that shows the worksheet&apos;s pages as they would print; one line of 63 pixels.</extracomment>
        <translation>预览</translation>
    </message>
    <message>
        <source>A sheet for each pupil</source>
        <extracomment>Check box of the worksheet screen, shown once pupils are added: &quot;Generate test&quot; makes one worksheet for each pupil, with their own problems and name. One line of 281 pixels.</extracomment>
        <translation>每个学生一份试卷</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button that ends the program; one line of 63 pixels.</extracomment>
        <translation>退出</translation>
    </message>
    <message>
        <source>%1 up</source>
        <extracomment>What a screen reader calls the arrow that adds one to a plan cell; %1 names the cell (&quot;Easy addition&quot;).</extracomment>
        <translation>%1，加一</translation>
    </message>
    <message>
        <source>%1 down</source>
        <extracomment>What a screen reader calls the arrow that takes one from a plan cell; %1 names the cell.</extracomment>
        <translation>%1，减一</translation>
    </message>
    <message>
        <source>Easy addition</source>
        <extracomment>What a screen reader calls a cell of the worksheet plan: how many problems of this level and operation the worksheet gets.</extracomment>
        <translation>简单加法</translation>
    </message>
    <message>
        <source>Easy subtraction</source>
        <translation>简单减法</translation>
    </message>
    <message>
        <source>Easy multiplication</source>
        <translation>简单乘法</translation>
    </message>
    <message>
        <source>Easy division</source>
        <translation>简单除法</translation>
    </message>
    <message>
        <source>Medium addition</source>
        <translation>中等加法</translation>
    </message>
    <message>
        <source>Medium subtraction</source>
        <translation>中等减法</translation>
    </message>
    <message>
        <source>Medium multiplication</source>
        <translation>中等乘法</translation>
    </message>
    <message>
        <source>Medium division</source>
        <translation>中等除法</translation>
    </message>
    <message>
        <source>Difficult addition</source>
        <translation>困难加法</translation>
    </message>
    <message>
        <source>Difficult subtraction</source>
        <translation>困难减法</translation>
    </message>
    <message>
        <source>Difficult multiplication</source>
        <translation>困难乘法</translation>
    </message>
    <message>
        <source>Difficult division</source>
        <translation>困难除法</translation>
    </message>
</context>
<context>
    <name>GenerateTest</name>
    <message>
        <source>You must atleast select one option</source>
        <extracomment>Neither &quot;Save test in a text file&quot; nor &quot;Print the test&quot; is checked. (The English is misspelt on purpose.)</extracomment>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>No printer is set up, so the test was not printed. You can save it as a PDF file instead.</source>
        <extracomment>Shown after &quot;Generate test&quot; with &quot;Print the test&quot; checked, when the system has no printer.</extracomment>
        <translation>没有设置打印机，所以试卷没有打印。你可以改为把它保存成 PDF 文件。</translation>
    </message>
</context>
<context>
    <name>HelpCommand</name>
    <message>
        <source>Their has been an error opening the help file, make sure you have the latest windows updates installed(hh.exe is needed)</source>
        <extracomment>The help page could not be opened. (The English, which names the Windows help viewer, keeps its mistakes on purpose; a translation may simply say the help could not be opened.)</extracomment>
        <translation>无法打开帮助。</translation>
    </message>
</context>
<context>
    <name>LevelsPage</name>
    <message>
        <source>Addition</source>
        <extracomment>Heading of the Levels tab&apos;s box for addition problems.</extracomment>
        <translation>加法</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <extracomment>Heading of the Levels tab&apos;s box for subtraction problems.</extracomment>
        <translation>减法</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <extracomment>Heading of the Levels tab&apos;s box for multiplication problems.</extracomment>
        <translation>乘法</translation>
    </message>
    <message>
        <source>Division</source>
        <extracomment>Heading of the Levels tab&apos;s box for division problems.</extracomment>
        <translation>除法</translation>
    </message>
    <message>
        <source>First numbers</source>
        <extracomment>Column heading over the boxes of the first numbers of a problem (7 in 7 + 5); about 20 letters.</extracomment>
        <translation>第一个数</translation>
    </message>
    <message>
        <source>Second numbers</source>
        <extracomment>Column heading over the boxes of the second numbers of a problem (5 in 7 + 5); about 20 letters.</extracomment>
        <translation>第二个数</translation>
    </message>
    <message>
        <source>Numbers to divide</source>
        <extracomment>Column heading over the boxes of the numbers to divide (84 in 84 : 12); about 20 letters.</extracomment>
        <translation>被除数</translation>
    </message>
    <message>
        <source>Divisors</source>
        <extracomment>Column heading over the boxes of the divisors (12 in 84 : 12); about 20 letters.</extracomment>
        <translation>除数</translation>
    </message>
    <message>
        <source>%1, first numbers</source>
        <extracomment>What a screen reader calls a box of the Levels tab; %1 is a level and an operation as in the worksheet plan (&quot;Easy addition&quot;). The box holds the first numbers of that level&apos;s problems (for division the numbers to divide).</extracomment>
        <translation>%1，第一个数</translation>
    </message>
    <message>
        <source>%1, second numbers</source>
        <extracomment>What a screen reader calls a box of the Levels tab; %1 as above. The box holds the second numbers of that level&apos;s problems (for division the divisors).</extracomment>
        <translation>%1，第二个数</translation>
    </message>
    <message>
        <source>No carrying</source>
        <extracomment>Check box of the Levels tab, under the addition levels: no column of a sum adds up to 10 or more.</extracomment>
        <translation>不进位</translation>
    </message>
    <message>
        <source>No answers below zero</source>
        <extracomment>Check box of the Levels tab, under the subtraction levels: the answer is never a negative number.</extracomment>
        <translation>得数不小于 0</translation>
    </message>
    <message>
        <source>No borrowing</source>
        <extracomment>Check box of the Levels tab, under the subtraction levels: no column needs to borrow from the next.</extracomment>
        <translation>不退位</translation>
    </message>
    <message>
        <source>Problem form:</source>
        <extracomment>Stands left of the list of problem forms in the Levels tab.</extracomment>
        <translation>题型：</translation>
    </message>
    <message>
        <source>Problem form</source>
        <extracomment>What a screen reader calls the list of problem forms in the Levels tab.</extracomment>
        <translation>题型</translation>
    </message>
    <message>
        <source>Find the answer</source>
        <extracomment>A problem form: the pupil gives the answer (7 + 5 = ?).</extracomment>
        <translation>求得数</translation>
    </message>
    <message>
        <source>Find a missing number</source>
        <extracomment>A problem form: the pupil gives one of the two numbers (7 + ? = 12).</extracomment>
        <translation>求缺少的数</translation>
    </message>
    <message>
        <source>Mixed</source>
        <extracomment>A problem form: each problem is one of the two forms above, at random.</extracomment>
        <translation>两种都有</translation>
    </message>
    <message>
        <source>Standard levels</source>
        <extracomment>Button of the Levels tab that puts every box, check box and the problem form back as they were when the program was new.</extracomment>
        <translation>恢复标准难度</translation>
    </message>
    <message>
        <source>Levels</source>
        <extracomment>Tab of the Settings dialog where a teacher sets the numbers of each level.</extracomment>
        <translation>难度</translation>
    </message>
    <message>
        <source>Write whole numbers from 0 to 9999, such as 2-5, 10.</source>
        <extracomment>Shown on OK when a box of the Levels tab is not a list of numbers. Keep &quot;2-5, 10&quot; as it is: it is what the pupil&apos;s teacher types.</extracomment>
        <translation>请填写 0 到 9999 之间的整数，例如 2-5, 10。</translation>
    </message>
    <message>
        <source>No %1 problem fits these numbers.</source>
        <extracomment>Shown on OK when the numbers and rules of a level leave no problem at all; %1 is a level and an operation as in the worksheet plan (&quot;Easy division&quot;).</extracomment>
        <translation>用这些数出不了%1题。</translation>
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
        <translation>现在无法为每个学生制作试卷。%1</translation>
    </message>
</context>
<context>
    <name>PreviewCommand</name>
    <message>
        <source>Preview</source>
        <extracomment>Title of the window that shows the worksheet&apos;s pages as they would print.</extracomment>
        <translation>预览</translation>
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
        <translation>学生</translation>
    </message>
    <message>
        <source>Known</source>
        <extracomment>Column of the class table: how many facts the pupil knows.
----------
The legend under a pupil&apos;s grid: a green cell with a dot.</extracomment>
        <translation>已掌握</translation>
    </message>
    <message>
        <source>Learning</source>
        <extracomment>Column of the class table: how many facts the pupil is learning.
----------
The legend under a pupil&apos;s grid: an amber cell with a ring.</extracomment>
        <translation>学习中</translation>
    </message>
    <message>
        <source>Answers this week</source>
        <extracomment>Column of the class table: answers given since the week began.</extracomment>
        <translation>本周答题数</translation>
    </message>
    <message>
        <source>Last practised</source>
        <extracomment>Column of the class table: the day the pupil last practised.</extracomment>
        <translation>上次练习</translation>
    </message>
    <message>
        <source>Whole class</source>
        <extracomment>The accessible name of the Progress window&apos;s table of every pupil.
----------
The first item of the Progress window&apos;s list of pupils: the table of every pupil.</extracomment>
        <translation>全班</translation>
    </message>
    <message>
        <source>Problem</source>
        <extracomment>Column of the list of a pupil&apos;s problems with numbers above 12: the problem.</extracomment>
        <translation>题目</translation>
    </message>
    <message>
        <source>Box</source>
        <extracomment>Column of that list: the problem&apos;s box in the pupil&apos;s schedule, 1 to 5.</extracomment>
        <translation>复习盒</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>Column of that list: answers given right.</extracomment>
        <translation>答对</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>Column of that list: answers given wrong.</extracomment>
        <translation>答错</translation>
    </message>
    <message>
        <source>Median time</source>
        <extracomment>Column of that list: the median time the pupil took to answer.</extracomment>
        <translation>用时（中位数）</translation>
    </message>
    <message>
        <source>Problems with larger numbers</source>
        <extracomment>Heading and accessible name of the list of a pupil&apos;s problems with numbers above 12.</extracomment>
        <translation>数较大的题目</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The title kept in a PDF file of the Progress window.
----------
Title of the window where a teacher sees what each pupil knows.</extracomment>
        <translation>学习进度</translation>
    </message>
    <message>
        <source>Addition</source>
        <extracomment>An operation in the Progress window&apos;s list, in its PDF pages and in a CSV file&apos;s heading of a pupil&apos;s grid.</extracomment>
        <translation>加法</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>减法</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>除法</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>乘法</translation>
    </message>
    <message>
        <source>not yet</source>
        <extracomment>How a screen reader reads a fact the pupil has not met yet, in &quot;7 x 8: not yet, 0 right, 0 wrong&quot;.</extracomment>
        <translation>还没练</translation>
    </message>
    <message>
        <source>learning</source>
        <extracomment>A fact the pupil has met but does not know yet, in &quot;7 x 8: learning, 3 right, 2 wrong&quot;.</extracomment>
        <translation>学习中</translation>
    </message>
    <message>
        <source>known</source>
        <extracomment>A fact answered right and quickly on at least two days, in &quot;7 x 8: known, 5 right, 0 wrong&quot;.</extracomment>
        <translation>已掌握</translation>
    </message>
    <message>
        <source>Not yet</source>
        <extracomment>The legend under a pupil&apos;s grid: a grey cell with a dash.</extracomment>
        <translation>还没练</translation>
    </message>
    <message>
        <source>%1: %2, %3 right, %4 wrong</source>
        <extracomment>The name a screen reader reads for a cell of a pupil&apos;s grid: %1 the fact (&quot;7 x 8&quot;), %2 how far the pupil is with it (&quot;not yet&quot;, &quot;learning&quot; or &quot;known&quot;), %3 and %4 the answers given right and wrong.</extracomment>
        <translation>%1：%2，答对 %3 次，答错 %4 次</translation>
    </message>
    <message numerus="yes">
        <source>Known: %1 · Learning: %2 · Answers in the last 7 days: %3 on %n days</source>
        <extracomment>Above a pupil&apos;s grid: %1 facts known and %2 being learnt of this operation, %3 answers given in the last 7 days (every operation), on %n different days.</extracomment>
        <translation>
            <numerusform>已掌握：%1 · 学习中：%2 · 最近 7 天的答题：%n 天共 %3 道</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Known: %1 · Learning: %2 · Answers in the last 7 days: %3 on %n day</source>
        <extracomment>The same line when the pupil practised on one day (English singular); give it the same forms as the line above.</extracomment>
        <translation>
            <numerusform>已掌握：%1 · 学习中：%2 · 最近 7 天的答题：%n 天共 %3 道</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A median answer time in seconds, such as &quot;2.4 s&quot;.</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>The class table&apos;s &quot;Last practised&quot; for a pupil who has not practised yet.</extracomment>
        <translation>从未练习</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <extracomment>Button of the Progress window: writes the grids or the class table shown to a PDF file.</extracomment>
        <translation>保存为 PDF...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <extracomment>Button of the Progress window: writes every listed pupil&apos;s problems to a CSV file.</extracomment>
        <translation>导出 CSV...</translation>
    </message>
    <message>
        <source>Operations</source>
        <extracomment>Accessible name of the Progress window&apos;s list of the four operations.</extracomment>
        <translation>运算</translation>
    </message>
    <message>
        <source>Pupils</source>
        <extracomment>Accessible name of the Progress window&apos;s list of pupils.</extracomment>
        <translation>学生</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <extracomment>Title of the file dialog of the Progress window&apos;s &quot;Save as PDF...&quot; button.</extracomment>
        <translation>保存为 PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <extracomment>File type in the Progress window&apos;s save dialog.</extracomment>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>Title of the file dialog of the Progress window&apos;s &quot;Export CSV...&quot; button.</extracomment>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>File type in the Progress window&apos;s export dialog.</extracomment>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>%1 · Class %2</source>
        <extracomment>The line under the title of a Progress PDF page: %1 is the date it was made, %2 the class.</extracomment>
        <translation>%1 · 班级 %2</translation>
    </message>
    <message>
        <source>The pupils&apos; record cannot be read, so there is no progress to show.</source>
        <extracomment>Stands above the Progress window&apos;s lists when the pupils&apos; record cannot be read.</extracomment>
        <translation>无法读取学生记录，所以没有可以显示的学习进度。</translation>
    </message>
</context>
<context>
    <name>PupilRecord</name>
    <message>
        <source>The school&apos;s server cannot be reached. Answers will be sent when it can.</source>
        <translation>无法连接学校的服务器。等能连接时再发送答题记录。</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be used: this computer lacks the PostgreSQL driver for Qt (the package libqt6sql6-psql). Answers are kept on this computer.</source>
        <translation>无法使用学校的服务器：这台电脑缺少 Qt 的 PostgreSQL 驱动（软件包 libqt6sql6-psql）。答题记录保存在这台电脑上。</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be found: the name in Tallimo&apos;s school settings is not known on the network. Answers are kept on this computer.</source>
        <translation>找不到学校的服务器：网络上没有 Tallimo 学校设置里的这个名称。答题记录保存在这台电脑上。</translation>
    </message>
    <message>
        <source>The school&apos;s server refused Tallimo&apos;s password: the password file on this computer needs checking. Answers are kept on this computer.</source>
        <translation>学校的服务器拒绝了 Tallimo 的密码：请检查这台电脑上的密码文件。答题记录保存在这台电脑上。</translation>
    </message>
    <message>
        <source>The school&apos;s server refused a secure connection: its certificate or the settings&apos; sslmode need checking. Answers are kept on this computer.</source>
        <translation>学校的服务器拒绝了安全连接：请检查服务器的证书或设置中的 sslmode。答题记录保存在这台电脑上。</translation>
    </message>
    <message>
        <source>Tallimo&apos;s role on the school&apos;s server lacks the rights it needs: the grants in Tallimo&apos;s README need running. Answers are kept on this computer.</source>
        <translation>Tallimo 在学校服务器上的角色缺少所需的权限：请运行 Tallimo 的 README 中的授权语句。答题记录保存在这台电脑上。</translation>
    </message>
    <message>
        <source>The school&apos;s server holds a record made by a newer version of Tallimo: this computer&apos;s Tallimo needs updating. Answers are kept on this computer.</source>
        <translation>学校服务器上的记录是由更新版本的 Tallimo 建立的：请更新这台电脑上的 Tallimo。答题记录保存在这台电脑上。</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be used just now. Answers are kept on this computer.</source>
        <translation>学校的服务器暂时无法使用。答题记录保存在这台电脑上。</translation>
    </message>
    <message>
        <source>The pupils&apos; record was made by a newer version of Tallimo, so it is shown but nothing is recorded.</source>
        <translation>学生记录是由更新版本的 Tallimo 建立的，所以只能查看，不会再记录任何内容。</translation>
    </message>
    <message>
        <source>The pupils&apos; record cannot be read, so nothing is recorded.</source>
        <translation>无法读取学生记录，所以不会记录任何内容。</translation>
    </message>
    <message>
        <source>The file %1 is damaged. Keep it for a technician: once it is moved elsewhere, Tallimo starts a new record there.</source>
        <extracomment>Follows &quot;The pupils&apos; record cannot be read, so nothing is recorded.&quot; when the file is damaged; %1 is the file&apos;s path.</extracomment>
        <translation>文件 %1 已损坏。请把它留给技术人员：把它移到别处以后，Tallimo 会在原来的位置建立新的记录。</translation>
    </message>
</context>
<context>
    <name>PupilsPage</name>
    <message>
        <source>A pupil&apos;s name needs at least one character.</source>
        <extracomment>Message when a pupil&apos;s name is empty or only blanks.</extracomment>
        <translation>学生的名字至少要有一个字。</translation>
    </message>
    <message>
        <source>A pupil&apos;s name can have at most 40 characters.</source>
        <extracomment>Message when a pupil&apos;s name is longer than 40 characters.</extracomment>
        <translation>学生的名字最多只能有 40 个字。</translation>
    </message>
    <message>
        <source>There is a pupil called %1 already.</source>
        <extracomment>Message when another pupil has the same name (capitals and small letters count as the same); %1 is the name.</extracomment>
        <translation>已经有一个叫“%1”的学生了。</translation>
    </message>
    <message>
        <source>Added 1 pupil.</source>
        <extracomment>Message after importing a class list that added one pupil.</extracomment>
        <translation>添加了 1 名学生。</translation>
    </message>
    <message numerus="yes">
        <source>Added %n pupils.</source>
        <extracomment>Message after importing a class list; %n is the number of pupils added (never 1: that is &quot;Added 1 pupil.&quot;).</extracomment>
        <translation>
            <numerusform>添加了 %n 名学生。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n (already in the list or empty).</source>
        <extracomment>Follows &quot;Added 27 pupils.&quot; when some names of the file were already in the list or empty lines; %n is their number.</extracomment>
        <translation>
            <numerusform>跳过了 %n 个（已在名单中或是空行）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Add...</source>
        <extracomment>Button of the Pupils tab that adds a pupil (asks for the name).</extracomment>
        <translation>添加...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <extracomment>Button of the Pupils tab that renames the chosen pupil.</extracomment>
        <translation>改名...</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button of the Pupils tab that removes the chosen pupil and all their answers.</extracomment>
        <translation>删除</translation>
    </message>
    <message>
        <source>Import class list...</source>
        <extracomment>Button of the Pupils tab that adds the names of a text or CSV file.</extracomment>
        <translation>导入班级名单...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <extracomment>Button of the Pupils tab that opens the window of what each pupil knows.</extracomment>
        <translation>学习进度...</translation>
    </message>
    <message>
        <source>Pupils</source>
        <extracomment>Accessible name of the list of pupils on the Pupils tab.
----------
Tab of the Settings dialog with the class list; one short word.</extracomment>
        <translation>学生</translation>
    </message>
    <message>
        <source>Add a pupil</source>
        <extracomment>Title of the window that asks for a new pupil&apos;s name.</extracomment>
        <translation>添加学生</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Stands over the box where a pupil&apos;s name is typed.</extracomment>
        <translation>名字：</translation>
    </message>
    <message>
        <source>The pupil could not be added.</source>
        <extracomment>Message when the record refused a new pupil (the disk is full, say).</extracomment>
        <translation>无法添加这名学生。</translation>
    </message>
    <message>
        <source>Rename a pupil</source>
        <extracomment>Title of the window that asks for a pupil&apos;s new name.</extracomment>
        <translation>给学生改名</translation>
    </message>
    <message>
        <source>The pupil could not be renamed.</source>
        <extracomment>Message when the record could not store a pupil&apos;s new name.</extracomment>
        <translation>无法给这名学生改名。</translation>
    </message>
    <message>
        <source>Remove %1 and everything recorded for %1?</source>
        <extracomment>Asked before a pupil is removed; %1 is the pupil&apos;s name (twice).</extracomment>
        <translation>要删除“%1”以及“%1”的全部记录吗？</translation>
    </message>
    <message>
        <source>The pupil could not be removed.</source>
        <extracomment>Message when a pupil could not be removed from the record.</extracomment>
        <translation>无法删除这名学生。</translation>
    </message>
    <message>
        <source>Import class list</source>
        <extracomment>Title of the file window that picks a class list.</extracomment>
        <translation>导入班级名单</translation>
    </message>
    <message>
        <source>Class lists (*.txt *.csv);;All files (*)</source>
        <extracomment>The file window&apos;s kinds of file: keep the patterns in brackets and the &quot;;;&quot;.</extracomment>
        <translation>班级名单 (*.txt *.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <extracomment>Message when the chosen class list file cannot be opened.</extracomment>
        <translation>无法读取这个文件。</translation>
    </message>
    <message>
        <source>The file is not a class list: one name a line, or a CSV file with a column &quot;Name&quot;.</source>
        <extracomment>Message when the chosen file is no class list (not UTF-8 text, say).</extracomment>
        <translation>这个文件不是班级名单：名单应每行一个名字，或是带有“Name”列的 CSV 文件。</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be added.</source>
        <extracomment>Follows the import message when the record refused some names (a full disk, say); %n is their number.</extracomment>
        <translation>
            <numerusform>有 %n 个无法添加。</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A name or a column title quoted in a message; %1 is the text.</extracomment>
        <translation>“%1”</translation>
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
            <numerusform>跳过了 %n 个超过 40 个字的名字：%1。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is not a class list: its first line has the columns %1, but none is called &quot;Name&quot; or &quot;Pupil&quot;. Give the column of the names one of these titles and import the file again.</source>
        <extracomment>Message when a class list&apos;s first line has columns but none is the pupils&apos; names; %1 is the column titles found, each in quotes.</extracomment>
        <translation>这个文件不是班级名单：它的第一行有 %1 这些列，但没有一列叫“Name”或“Pupil”。请把名字那一列的标题改成其中一个，然后重新导入。</translation>
    </message>
    <message>
        <source>The file is not a class list the program can read: save it as UTF-8 text (in a spreadsheet: &quot;CSV UTF-8&quot;) and import it again.</source>
        <extracomment>Message when a class list is in an encoding the program does not read (UTF-16, say).</extracomment>
        <translation>这个文件不是程序能读取的班级名单：请把它另存为 UTF-8 文本（在电子表格软件中选“CSV UTF-8”），然后重新导入。</translation>
    </message>
    <message>
        <source>There is a pupil called %1 already, in no class.</source>
        <extracomment>Message when a pupil of no class, not listed on this machine, has the name; %1 is that pupil&apos;s name as listed.</extracomment>
        <translation>已经有一个叫“%1”的学生了，他不属于任何班级。</translation>
    </message>
    <message>
        <source>There is a pupil called %1 in class %2 already.</source>
        <extracomment>Message when a pupil of another class has the name; %1 is that pupil&apos;s name as listed, %2 the class (as &quot;3B&quot;).</extracomment>
        <translation>%2班已经有一个叫“%1”的学生了。</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <extracomment>Title of the dialog where a teacher sets the levels, the worksheet page and the drill.</extracomment>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>This computer has no sound output to read aloud with.</source>
        <extracomment>Tooltip of the disabled &quot;Read the problems aloud&quot; box: the computer has no sound output; one or two short lines.</extracomment>
        <translation>这台电脑没有可以用来朗读的声音输出。</translation>
    </message>
    <message>
        <source>No speech engine is installed (qt6-speech-flite-plugin or qt6-speech-speechd-plugin).</source>
        <extracomment>Tooltip of the disabled &quot;Read the problems aloud&quot; box; one or two short lines. The package names are Debian&apos;s and stay as they are.</extracomment>
        <translation>没有安装语音引擎（qt6-speech-flite-plugin 或 qt6-speech-speechd-plugin）。</translation>
    </message>
    <message>
        <source>The speech engine does not start.</source>
        <extracomment>Tooltip of the disabled &quot;Read the problems aloud&quot; box: an engine is installed but does not start; one or two short lines.</extracomment>
        <translation>语音引擎无法启动。</translation>
    </message>
    <message>
        <source>The speech engine has no voice for this language.</source>
        <extracomment>Tooltip of the disabled &quot;Read the problems aloud&quot; box: the speech engine cannot speak the program&apos;s language; one or two short lines.</extracomment>
        <translation>语音引擎没有中文语音。</translation>
    </message>
    <message>
        <source>Reading aloud is not available.</source>
        <extracomment>Tooltip of the disabled &quot;Read the problems aloud&quot; box when the program has no speech at all; one or two short lines.</extracomment>
        <translation>无法使用朗读功能。</translation>
    </message>
</context>
<context>
    <name>SpokenProblem</name>
    <message>
        <source>%1 plus %2</source>
        <comment>Read aloud by the speech engine: an addition, %1 and %2 are numbers.</comment>
        <translation>%1 加 %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <comment>Read aloud: a subtraction, %1 and %2 are numbers.</comment>
        <translation>%1 减 %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <comment>Read aloud: a division, %1 divided by %2.</comment>
        <translation>%1 除以 %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <comment>Read aloud: a multiplication, %1 and %2 are numbers.</comment>
        <translation>%1 乘 %2</translation>
    </message>
    <message>
        <source>%1 plus %2 makes %3</source>
        <comment>Read aloud: an addition with a number missing, as in &quot;7 plus what makes 12&quot;; %1 or %2 is the word for the missing number, %3 the sum.</comment>
        <translation>%1 加 %2 等于 %3</translation>
    </message>
    <message>
        <source>%1 minus %2 makes %3</source>
        <comment>Read aloud: a subtraction with a number missing, as in &quot;12 minus what makes 5&quot;; %3 is the result.</comment>
        <translation>%1 减 %2 等于 %3</translation>
    </message>
    <message>
        <source>%1 divided by %2 makes %3</source>
        <comment>Read aloud: a division with a number missing, as in &quot;56 divided by what makes 7&quot;; %3 is the result.</comment>
        <translation>%1 除以 %2 等于 %3</translation>
    </message>
    <message>
        <source>%1 times %2 makes %3</source>
        <comment>Read aloud: a multiplication with a number missing, as in &quot;6 times what makes 54&quot;; %3 is the product.</comment>
        <translation>%1 乘 %2 等于 %3</translation>
    </message>
    <message>
        <source>what</source>
        <extracomment>Read aloud in place of the missing number: &quot;7 plus what makes 12&quot;.</extracomment>
        <translation>几</translation>
    </message>
    <message>
        <source>minus %1</source>
        <extracomment>Read aloud: a number below zero, %1 its size (&quot;minus 4&quot;).</extracomment>
        <translation>负 %1</translation>
    </message>
    <message>
        <source>Wrong, the correct answer is %1.</source>
        <extracomment>Read aloud after a wrong answer; %1 is the correct answer, read as a number.</extracomment>
        <translation>不对哦，正确答案是 %1。</translation>
    </message>
</context>
<context>
    <name>WhoIsPractising</name>
    <message>
        <source>Who is practising?</source>
        <extracomment>Title of the window that opens with &quot;Exercise&quot; when the teacher has added pupils, and the question in large letters above the pupils&apos; names in it.</extracomment>
        <translation>谁来练习？</translation>
    </message>
    <message>
        <source>Someone else</source>
        <extracomment>The last button of &quot;Who is practising?&quot;: a child not on the list practises, and nothing is recorded.</extracomment>
        <translation>其他人</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Name: ________________   Date: __________   Score: ____ / %1</source>
        <extracomment>The line under the heading of a worksheet where the pupil writes a name and the date, and the teacher the score; %1 is the number of problems. Keep the blanks (underscores) about as long; the line is made smaller until it fits across the page.</extracomment>
        <translation>姓名：________________   日期：__________   得分：____ / %1</translation>
    </message>
    <message>
        <source>Name: %1   Date: __________   Score: ____ / %2</source>
        <extracomment>The name line of a worksheet made for one pupil: %1 is the pupil&apos;s name, %2 the number of problems. Keep the blanks (underscores) about as long as in the line without a name.</extracomment>
        <translation>姓名：%1   日期：__________   得分：____ / %2</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Heading of the answer page of a printed worksheet or PDF file
----------
First line of the answer key&apos;s text file</extracomment>
        <translation>答案</translation>
    </message>
    <message>
        <source>Math Test</source>
        <extracomment>First line of a saved worksheet, above the problems (&quot;7 + 3 =&quot;).</extracomment>
        <translation>数学测验</translation>
    </message>
</context>
<context>
    <name>WorksheetPageTab</name>
    <message>
        <source>Title</source>
        <extracomment>Label of the text box for a worksheet&apos;s own heading (empty: the &quot;Math Test&quot; picture); also what a screen reader calls the box. About 15 letters.</extracomment>
        <translation>标题</translation>
    </message>
    <message>
        <source>Name and date line</source>
        <extracomment>Check box: a line for the pupil&apos;s name, the date and the score under the worksheet&apos;s heading. About 30 letters.</extracomment>
        <translation>姓名和日期栏</translation>
    </message>
    <message>
        <source>Number the problems</source>
        <extracomment>Check box: &quot;1.&quot;, &quot;2.&quot;, ... before each problem of a worksheet. About 30 letters.</extracomment>
        <translation>给题目编号</translation>
    </message>
    <message>
        <source>Columns</source>
        <extracomment>Label of the number of columns (1 to 4) the problems fill on a worksheet page. About 15 letters.</extracomment>
        <translation>列数</translation>
    </message>
    <message>
        <source>Font size</source>
        <extracomment>Label of the size of the print of a worksheet&apos;s problems. About 15 letters.</extracomment>
        <translation>字号</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <extracomment>A size of print in points, in the list &quot;Font size&quot;: &quot;12 pt&quot;. %1 is the number.</extracomment>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Room to write</source>
        <extracomment>Label of the list of the gap left under each problem of a worksheet for working. About 15 letters.</extracomment>
        <translation>演算空间</translation>
    </message>
    <message>
        <source>Standard</source>
        <extracomment>The gap under each problem, in the list &quot;Room to write&quot;: none beyond the line&apos;s own.</extracomment>
        <translation>标准</translation>
    </message>
    <message>
        <source>Wide</source>
        <extracomment>The gap under each problem, in the list &quot;Room to write&quot;: one empty line.</extracomment>
        <translation>宽</translation>
    </message>
    <message>
        <source>Widest</source>
        <extracomment>The gap under each problem, in the list &quot;Room to write&quot;: two empty lines.</extracomment>
        <translation>最宽</translation>
    </message>
    <message>
        <source>Sums in columns</source>
        <extracomment>Check box: addition, subtraction and multiplication are written one number over the other, as for written arithmetic, with a rule under them. About 30 letters.</extracomment>
        <translation>列竖式</translation>
    </message>
    <message>
        <source>Paper</source>
        <extracomment>Label of the list of paper sizes (A4, Letter) of printed worksheets and PDF files. About 15 letters.</extracomment>
        <translation>纸张</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The North American paper size, in the list &quot;Paper&quot;.</extracomment>
        <translation>Letter（美国）</translation>
    </message>
    <message>
        <source>Worksheet page</source>
        <extracomment>Tab of the Settings dialog with how a worksheet page looks; about 20 letters.</extracomment>
        <translation>试卷页面</translation>
    </message>
</context>
</TS>
