<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Dialog</name>
    <message>
        <source>Could not access drive.</source>
        <extracomment>The drive (volume) or folder chosen in the save dialog cannot be opened.</extracomment>
        <translation>Impossibile aprire l’unità.</translation>
    </message>
    <message>
        <source>Save File</source>
        <extracomment>Title of the save dialog.</extracomment>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Where do you wish to save the text file?</source>
        <extracomment>Heading of the save dialog, one line of 257 pixels.</extracomment>
        <translation>Dove vuoi salvare il file di testo?</translation>
    </message>
    <message>
        <source>Drive</source>
        <extracomment>What a screen reader calls the list of drives (volumes) in the save dialog.</extracomment>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>What a screen reader calls the list of folders in the save dialog.</extracomment>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Filename:</source>
        <extracomment>Stands above the box for the file&apos;s name, which hides whatever reaches below the line: use no letter with a tail (g, j, p, q, y).</extracomment>
        <translation>Nome del file:</translation>
    </message>
    <message>
        <source>Filename</source>
        <extracomment>What a screen reader calls the box for the file&apos;s name.</extracomment>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button that saves the worksheet file; 81 pixels.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button that closes the save dialog without saving; 81 pixels.</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Could not create the file.</source>
        <extracomment>The worksheet file could not be written (no such folder, no right to write there, a full disk, a name no file can have); the dialog stays open.</extracomment>
        <translation>Impossibile salvare il file.</translation>
    </message>
    <message>
        <source>File Created!</source>
        <extracomment>The worksheet file has been saved.</extracomment>
        <translation>File salvato!</translation>
    </message>
    <message>
        <source>File type</source>
        <extracomment>What a screen reader calls the save dialog&apos;s list of file types (text or PDF).</extracomment>
        <translation>Tipo di file</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <extracomment>A choice in the save dialog&apos;s list of file types, 150 pixels wide.</extracomment>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <extracomment>A choice in the save dialog&apos;s list of file types, 150 pixels wide.</extracomment>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Where do you wish to save the PDF file?</source>
        <extracomment>Heading of the save dialog while &quot;PDF file (*.pdf)&quot; is chosen, one line of 257 pixels.</extracomment>
        <translation>Dove vuoi salvare il file PDF?</translation>
    </message>
    <message>
        <source>Could not create the file. The earlier file could not be restored.</source>
        <extracomment>The worksheet file could not be written over the earlier file of its name, and that earlier file could not be put back as it was; the dialog stays open. A box of its own.</extracomment>
        <translation>Impossibile salvare il file. Non è stato possibile ripristinare il file precedente.</translation>
    </message>
    <message>
        <source>Could not create the pupils&apos; files. None of them was written.</source>
        <extracomment>A worksheet file for each pupil was asked for, and one of them could not be written (no right to write there, a full disk); the dialog stays open.</extracomment>
        <translation>Impossibile salvare i file degli alunni. Non ne è stato scritto nessuno.</translation>
    </message>
</context>
<context>
    <name>DrillMode</name>
    <message>
        <source>Wrong, the correct awnser is %1.</source>
        <extracomment>After a wrong answer; %1 is the correct answer, a whole number such as 42 or -4, and %2 the problem solved in the drill&apos;s signs, such as &quot;6 x 9 = 54&quot; (use either or both). (The English is misspelt on purpose.)</extracomment>
        <translation>Sbagliato! La risposta giusta è: %2.</translation>
    </message>
    <message>
        <source>Right: %1 of %2</source>
        <extracomment>The tally on the problem screen, in bold letters, 329 pixels: %1 answers right of %2 answered so far.</extracomment>
        <translation>Giuste: %1 su %2</translation>
    </message>
    <message numerus="yes">
        <source>You answered %n problems and got %1 right.</source>
        <extracomment>Message when the pupil leaves the drill: %n problems answered, %1 of them right.</extracomment>
        <translation>
            <numerusform>Hai fatto %n operazione; risposte giuste: %1.</numerusform>
            <numerusform>Hai fatto %n operazioni; risposte giuste: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You answered %n problem and got %1 right.</source>
        <extracomment>The same message when one problem was answered (English singular); give it the same forms as &quot;You answered %n problems and got %1 right.&quot;</extracomment>
        <translation>
            <numerusform>Hai fatto %n operazione; risposte giuste: %1.</numerusform>
            <numerusform>Hai fatto %n operazioni; risposte giuste: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Practise these again: %1.</source>
        <extracomment>Second line of the message when the pupil leaves the drill: %1 lists the problems answered wrongly, such as &quot;7 x 8, 56 / 7&quot;.</extracomment>
        <translation>Esercitati ancora su: %1.</translation>
    </message>
    <message>
        <source>Some answers could not be recorded.</source>
        <extracomment>Message when the drill is left and some of the pupil&apos;s answers could not be written to the record (a full disk, say).</extracomment>
        <translation>Alcune risposte non sono state registrate.</translation>
    </message>
    <message>
        <source>Practising: %1</source>
        <extracomment>Stands at the bottom of the drill&apos;s screens while a pupil chosen in &quot;Who is practising?&quot; practises; %1 is the pupil&apos;s name.</extracomment>
        <translation>Si esercita: %1</translation>
    </message>
</context>
<context>
    <name>DrillSettingsPage</name>
    <message>
        <source>Count my answers</source>
        <extracomment>Check box of the Settings dialog&apos;s Drill tab: the problem screen shows how many answers were right, and leaving the drill says how it went. One line.</extracomment>
        <translation>Conta le mie risposte</translation>
    </message>
    <message>
        <source>Bring back missed problems</source>
        <extracomment>Check box of the Drill tab: a problem answered wrongly comes back later until it is answered right. One line.</extracomment>
        <translation>Riproporre le operazioni sbagliate</translation>
    </message>
    <message>
        <source>Read the problems aloud</source>
        <extracomment>Check box of the Drill tab: each problem and the wrong-answer message are spoken. One line.</extracomment>
        <translation>Leggere le operazioni ad alta voce</translation>
    </message>
    <message>
        <source>Drill</source>
        <extracomment>Tab of the Settings dialog with the drill&apos;s options; one short word.</extracomment>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>Practise what each pupil needs</source>
        <extracomment>Check box of the Drill tab: for a pupil chosen in &quot;Who is practising?&quot;, the problems they miss or do not know yet come back on later days. One line.</extracomment>
        <translation>Esercitare ciò che serve a ogni alunno</translation>
    </message>
    <message>
        <source>3 seconds</source>
        <extracomment>Choice of &quot;Quick enough&quot;: a right answer within 3 seconds counts towards knowing it.</extracomment>
        <translation>3 secondi</translation>
    </message>
    <message>
        <source>6 seconds</source>
        <extracomment>Choice of &quot;Quick enough&quot;, the standard one.</extracomment>
        <translation>6 secondi</translation>
    </message>
    <message>
        <source>Any time</source>
        <extracomment>Choice of &quot;Quick enough&quot;: every right answer counts, however long it took.</extracomment>
        <translation>Senza limite</translation>
    </message>
    <message>
        <source>Quick enough</source>
        <extracomment>Stands left of the list &quot;3 seconds&quot;, &quot;6 seconds&quot;, &quot;Any time&quot;: how quickly a pupil&apos;s right answer must come to count towards knowing the problem.</extracomment>
        <translation>Abbastanza veloce</translation>
    </message>
    <message>
        <source>Western</source>
        <extracomment>Choice of &quot;Digits&quot;: the digits 0 to 9 as Europe and the Maghreb write them.</extracomment>
        <translation>Occidentali</translation>
    </message>
    <message>
        <source>Eastern Arabic</source>
        <extracomment>Choice of &quot;Digits&quot;: the digits Egypt, the Levant and the Gulf write.</extracomment>
        <translation>Arabe orientali</translation>
    </message>
    <message>
        <source>Persian</source>
        <extracomment>Choice of &quot;Digits&quot;: the digits Iran and Afghanistan write.</extracomment>
        <translation>Persiane</translation>
    </message>
    <message>
        <source>Left to right</source>
        <extracomment>Choice of &quot;Sums are written&quot;: &quot;7 + 3&quot;, the first number on the left.</extracomment>
        <translation>Da sinistra a destra</translation>
    </message>
    <message>
        <source>Right to left</source>
        <extracomment>Choice of &quot;Sums are written&quot;: the first number on the right, as schools in Egypt and the Gulf write with Eastern Arabic digits.</extracomment>
        <translation>Da destra a sinistra</translation>
    </message>
    <message>
        <source>Digits</source>
        <extracomment>Stands before the list of digit sets: the digits the drill, worksheets and Progress write numbers with.</extracomment>
        <translation>Cifre</translation>
    </message>
    <message>
        <source>Sums are written</source>
        <extracomment>Stands before the list &quot;Left to right&quot;, &quot;Right to left&quot;: the direction a sum such as &quot;7 + 3 = 10&quot; is read in, on screen and on paper.</extracomment>
        <translation>Le operazioni si scrivono</translation>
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
        <translation>Operazione</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <extracomment>What a screen reader calls the list Easy, Medium, Difficult.</extracomment>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <extracomment>What a screen reader calls the list Yes, No: four answers to click, or a typed one.</extracomment>
        <translation>Scelta multipla</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>What a screen reader calls the box the pupil types the answer into.</extracomment>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Addition</source>
        <extracomment>Operation to practise, shown in a list 46 pixels wide (about 8 letters): the word children read the sign with (&quot;plus&quot;) is shorter than the operation&apos;s name.</extracomment>
        <translation>Più</translation>
    </message>
    <message>
        <source>Substraction</source>
        <extracomment>Operation to practise (the English word is misspelt on purpose); 46 pixels.</extracomment>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Division</source>
        <extracomment>Operation to practise; 46 pixels.</extracomment>
        <translation>Diviso</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <extracomment>Operation to practise; 46 pixels.</extracomment>
        <translation>Per</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Answer to &quot;Multiplechoice? :&quot;: four answers to click.</extracomment>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Answer to &quot;Multiplechoice? :&quot;: the pupil types the answer.</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <source>Exercise</source>
        <extracomment>Button that starts a drill (practice, one problem at a time); one line of 63 pixels.</extracomment>
        <translation>Esercitati</translation>
    </message>
    <message>
        <source>Create a test</source>
        <extracomment>Button that opens the worksheet plan (&quot;test&quot; means a worksheet of problems to print or save); one line of 71 pixels.</extracomment>
        <translation>Crea verifica</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button that opens the help page; one line of 71 pixels.</extracomment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Welcome To</source>
        <extracomment>Large heading of the start screen, on the line above the program&apos;s name &quot;Tallimo&quot;; 169 pixels in large bold letters (about 11 letters).</extracomment>
        <translation>Benvenuto in</translation>
    </message>
    <message>
        <source>Choose what you wish to exercise:</source>
        <extracomment>Stands left of the list of operations (addition, subtraction, ...); must end before the list, 184 pixels (about 32 letters).</extracomment>
        <translation>Che cosa vuoi esercitare?</translation>
    </message>
    <message>
        <source>Choose the difficulty:</source>
        <extracomment>Stands left of the list Easy, Medium, Difficult; must end before it, 120 pixels.</extracomment>
        <translation>Scegli il livello:</translation>
    </message>
    <message>
        <source>Multiplechoice? :</source>
        <extracomment>Stands left of the list Yes, No: Yes shows four answers to click, No lets the pupil type the answer. Must end before the list, 104 pixels (about 18 letters).</extracomment>
        <translation>Scelta multipla?</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Button that starts the drill chosen in the three lists; one line of 71 pixels.</extracomment>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button beside the typed answer that checks it; only 23 pixels wide, keep it to two letters.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save test in a text file</source>
        <extracomment>Check box: the worksheet (&quot;test&quot;) is written to a file through the save dialog; 189 pixels (about 34 letters).</extracomment>
        <translation>Salva la verifica in un file di testo</translation>
    </message>
    <message>
        <source>Print the test</source>
        <extracomment>Check box: the worksheet (&quot;test&quot;) goes to the printer; 189 pixels.</extracomment>
        <translation>Stampa la verifica</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>Level of the problems: a choice in the drill and the heading of a row of the worksheet plan. At most 46 pixels (about 8 letters).</extracomment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>Level of the problems, between Easy and Difficult; at most 46 pixels.</extracomment>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Difficult</source>
        <extracomment>Level of the problems, the hardest; at most 46 pixels.</extracomment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>questions</source>
        <extracomment>Stands under the total number of problems in the worksheet plan (&quot;24 questions&quot;), whatever the number; 78 pixels.</extracomment>
        <translation>operazioni</translation>
    </message>
    <message>
        <source>Generate test</source>
        <extracomment>Button that saves and/or prints the worksheet; two lines of 63 pixels at most.</extracomment>
        <translation>Genera la verifica</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button that ends the program; one line of 63 pixels.</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>%1 up</source>
        <extracomment>What a screen reader calls the arrow that adds one to a plan cell; %1 names the cell (&quot;Easy addition&quot;).</extracomment>
        <translation>%1, uno in più</translation>
    </message>
    <message>
        <source>%1 down</source>
        <extracomment>What a screen reader calls the arrow that takes one from a plan cell; %1 names the cell.</extracomment>
        <translation>%1, uno in meno</translation>
    </message>
    <message>
        <source>Easy addition</source>
        <extracomment>What a screen reader calls a cell of the worksheet plan: how many problems of this level and operation the worksheet gets.</extracomment>
        <translation>Addizione, facile</translation>
    </message>
    <message>
        <source>Easy subtraction</source>
        <translation>Sottrazione, facile</translation>
    </message>
    <message>
        <source>Easy multiplication</source>
        <translation>Moltiplicazione, facile</translation>
    </message>
    <message>
        <source>Easy division</source>
        <translation>Divisione, facile</translation>
    </message>
    <message>
        <source>Medium addition</source>
        <translation>Addizione, medio</translation>
    </message>
    <message>
        <source>Medium subtraction</source>
        <translation>Sottrazione, medio</translation>
    </message>
    <message>
        <source>Medium multiplication</source>
        <translation>Moltiplicazione, medio</translation>
    </message>
    <message>
        <source>Medium division</source>
        <translation>Divisione, medio</translation>
    </message>
    <message>
        <source>Difficult addition</source>
        <translation>Addizione, difficile</translation>
    </message>
    <message>
        <source>Difficult subtraction</source>
        <translation>Sottrazione, difficile</translation>
    </message>
    <message>
        <source>Difficult multiplication</source>
        <translation>Moltiplicazione, difficile</translation>
    </message>
    <message>
        <source>Difficult division</source>
        <translation>Divisione, difficile</translation>
    </message>
    <message>
        <source>Answer key</source>
        <extracomment>Check box of the worksheet screen: each worksheet comes with its answers; 85 pixels.</extracomment>
        <translation>Soluzioni</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Button that opens the Settings dialog (levels, worksheet page, drill); one line of 89 pixels.</extracomment>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Button of the worksheet screen that shows the worksheet&apos;s pages as they would print; one line of 63 pixels.</extracomment>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Your own levels</source>
        <extracomment>Stands on the drill set-up screen and the worksheet plan when the teacher has changed the levels in the Settings dialog; one line of 105 pixels (about 18 letters).</extracomment>
        <translation>Livelli personali</translation>
    </message>
    <message>
        <source>My progress</source>
        <extracomment>Button of the drill set-up while a pupil chosen in &quot;Who is practising?&quot; practises: opens that pupil&apos;s progress. One line of 113 pixels.</extracomment>
        <translation>I miei progressi</translation>
    </message>
    <message>
        <source>A sheet for each pupil</source>
        <extracomment>Check box of the worksheet screen, shown once pupils are added: &quot;Generate test&quot; makes one worksheet for each pupil, with their own problems and name. One line of 281 pixels.</extracomment>
        <translation>Un foglio per ogni alunno</translation>
    </message>
</context>
<context>
    <name>GenerateTest</name>
    <message>
        <source>You must atleast select one option</source>
        <extracomment>Neither &quot;Save test in a text file&quot; nor &quot;Print the test&quot; is checked. (The English is misspelt on purpose.)</extracomment>
        <translation>Seleziona almeno una delle due opzioni.</translation>
    </message>
    <message>
        <source>No printer is set up, so the test was not printed. You can save it as a PDF file instead.</source>
        <extracomment>Shown after &quot;Generate test&quot; with &quot;Print the test&quot; checked, when the system has no printer.</extracomment>
        <translation>Non è configurata nessuna stampante, quindi la verifica non è stata stampata. Puoi salvarla come file PDF.</translation>
    </message>
</context>
<context>
    <name>HelpCommand</name>
    <message>
        <source>Their has been an error opening the help file, make sure you have the latest windows updates installed(hh.exe is needed)</source>
        <extracomment>The help page could not be opened. (The English, which names the Windows help viewer, keeps its mistakes on purpose; a translation may simply say the help could not be opened.)</extracomment>
        <translation>Impossibile aprire la guida.</translation>
    </message>
</context>
<context>
    <name>LevelsPage</name>
    <message>
        <source>Addition</source>
        <extracomment>Heading of the Levels tab&apos;s box for addition problems.</extracomment>
        <translation>Addizione</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <extracomment>Heading of the Levels tab&apos;s box for subtraction problems.</extracomment>
        <translation>Sottrazione</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <extracomment>Heading of the Levels tab&apos;s box for multiplication problems.</extracomment>
        <translation>Moltiplicazione</translation>
    </message>
    <message>
        <source>Division</source>
        <extracomment>Heading of the Levels tab&apos;s box for division problems.</extracomment>
        <translation>Divisione</translation>
    </message>
    <message>
        <source>First numbers</source>
        <extracomment>Column heading over the boxes of the first numbers of a problem (7 in 7 + 5); about 20 letters.</extracomment>
        <translation>Primi numeri</translation>
    </message>
    <message>
        <source>Second numbers</source>
        <extracomment>Column heading over the boxes of the second numbers of a problem (5 in 7 + 5); about 20 letters.</extracomment>
        <translation>Secondi numeri</translation>
    </message>
    <message>
        <source>Numbers to divide</source>
        <extracomment>Column heading over the boxes of the numbers to divide (84 in 84 : 12); about 20 letters.</extracomment>
        <translation>Numeri da dividere</translation>
    </message>
    <message>
        <source>Divisors</source>
        <extracomment>Column heading over the boxes of the divisors (12 in 84 : 12); about 20 letters.</extracomment>
        <translation>Divisori</translation>
    </message>
    <message>
        <source>%1, first numbers</source>
        <extracomment>What a screen reader calls a box of the Levels tab; %1 is a level and an operation as in the worksheet plan (&quot;Easy addition&quot;). The box holds the first numbers of that level&apos;s problems (for division the numbers to divide).</extracomment>
        <translation>%1, primi numeri</translation>
    </message>
    <message>
        <source>%1, second numbers</source>
        <extracomment>What a screen reader calls a box of the Levels tab; %1 as above. The box holds the second numbers of that level&apos;s problems (for division the divisors).</extracomment>
        <translation>%1, secondi numeri</translation>
    </message>
    <message>
        <source>No carrying</source>
        <extracomment>Check box of the Levels tab, under the addition levels: no column of a sum adds up to 10 or more.</extracomment>
        <translation>Senza riporto</translation>
    </message>
    <message>
        <source>No answers below zero</source>
        <extracomment>Check box of the Levels tab, under the subtraction levels: the answer is never a negative number.</extracomment>
        <translation>Nessun risultato sotto lo zero</translation>
    </message>
    <message>
        <source>No borrowing</source>
        <extracomment>Check box of the Levels tab, under the subtraction levels: no column needs to borrow from the next.</extracomment>
        <translation>Senza prestito</translation>
    </message>
    <message>
        <source>Problem form:</source>
        <extracomment>Stands left of the list of problem forms in the Levels tab.</extracomment>
        <translation>Tipo di esercizio:</translation>
    </message>
    <message>
        <source>Problem form</source>
        <extracomment>What a screen reader calls the list of problem forms in the Levels tab.</extracomment>
        <translation>Tipo di esercizio</translation>
    </message>
    <message>
        <source>Find the answer</source>
        <extracomment>A problem form: the pupil gives the answer (7 + 5 = ?).</extracomment>
        <translation>Trova il risultato</translation>
    </message>
    <message>
        <source>Find a missing number</source>
        <extracomment>A problem form: the pupil gives one of the two numbers (7 + ? = 12).</extracomment>
        <translation>Trova il numero mancante</translation>
    </message>
    <message>
        <source>Mixed</source>
        <extracomment>A problem form: each problem is one of the two forms above, at random.</extracomment>
        <translation>Misto</translation>
    </message>
    <message>
        <source>Standard levels</source>
        <extracomment>Button of the Levels tab that puts every box, check box and the problem form back as they were when the program was new.</extracomment>
        <translation>Livelli standard</translation>
    </message>
    <message>
        <source>Levels</source>
        <extracomment>Tab of the Settings dialog where a teacher sets the numbers of each level.</extracomment>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Write whole numbers from 0 to 9999, such as 2-5, 10.</source>
        <extracomment>Shown on OK when a box of the Levels tab is not a list of numbers. Keep &quot;2-5, 10&quot; as it is: it is what the pupil&apos;s teacher types.</extracomment>
        <translation>Scrivi numeri interi da 0 a 9999, per esempio 2-5, 10.</translation>
    </message>
    <message>
        <source>No %1 problem fits these numbers.</source>
        <extracomment>Shown on OK when the numbers and rules of a level leave no problem at all; %1 is a level and an operation as in the worksheet plan (&quot;Easy division&quot;).</extracomment>
        <translation>Nessuna operazione va bene con questi numeri (%1).</translation>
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
        <translation>Ora non si può fare un foglio per ogni alunno. %1</translation>
    </message>
</context>
<context>
    <name>PreviewCommand</name>
    <message>
        <source>Preview</source>
        <extracomment>Title of the window that shows the worksheet&apos;s pages as they would print.</extracomment>
        <translation>Anteprima di stampa</translation>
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
        <translation>:</translation>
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
        <translation>Alunno</translation>
    </message>
    <message>
        <source>Known</source>
        <extracomment>Column of the class table: how many facts the pupil knows.
----------
The legend under a pupil&apos;s grid: a green cell with a dot.</extracomment>
        <translation>Acquisiti</translation>
    </message>
    <message>
        <source>Learning</source>
        <extracomment>Column of the class table: how many facts the pupil is learning.
----------
The legend under a pupil&apos;s grid: an amber cell with a ring.</extracomment>
        <translation>In apprendimento</translation>
    </message>
    <message>
        <source>Answers this week</source>
        <extracomment>Column of the class table: answers given since the week began.</extracomment>
        <translation>Risposte questa settimana</translation>
    </message>
    <message>
        <source>Last practised</source>
        <extracomment>Column of the class table: the day the pupil last practised.</extracomment>
        <translation>Ultimo esercizio</translation>
    </message>
    <message>
        <source>Whole class</source>
        <extracomment>The accessible name of the Progress window&apos;s table of every pupil.
----------
The first item of the Progress window&apos;s list of pupils: the table of every pupil.</extracomment>
        <translation>Tutta la classe</translation>
    </message>
    <message>
        <source>Problem</source>
        <extracomment>Column of the list of a pupil&apos;s problems with numbers above 12: the problem.</extracomment>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>Box</source>
        <extracomment>Column of that list: the problem&apos;s box in the pupil&apos;s schedule, 1 to 5.</extracomment>
        <translation>Scatola</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>Column of that list: answers given right.</extracomment>
        <translation>Giuste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>Column of that list: answers given wrong.</extracomment>
        <translation>Sbagliate</translation>
    </message>
    <message>
        <source>Median time</source>
        <extracomment>Column of that list: the median time the pupil took to answer.</extracomment>
        <translation>Tempo mediano</translation>
    </message>
    <message>
        <source>Problems with larger numbers</source>
        <extracomment>Heading and accessible name of the list of a pupil&apos;s problems with numbers above 12.</extracomment>
        <translation>Esercizi con numeri più grandi</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The title kept in a PDF file of the Progress window.
----------
Title of the window where a teacher sees what each pupil knows.</extracomment>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>Addition</source>
        <extracomment>An operation in the Progress window&apos;s list, in its PDF pages and in a CSV file&apos;s heading of a pupil&apos;s grid.</extracomment>
        <translation>Addizione</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Sottrazione</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisione</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Moltiplicazione</translation>
    </message>
    <message>
        <source>not yet</source>
        <extracomment>How a screen reader reads a fact the pupil has not met yet, in &quot;7 x 8: not yet, 0 right, 0 wrong&quot;.</extracomment>
        <translation>non ancora</translation>
    </message>
    <message>
        <source>learning</source>
        <extracomment>A fact the pupil has met but does not know yet, in &quot;7 x 8: learning, 3 right, 2 wrong&quot;.</extracomment>
        <translation>in apprendimento</translation>
    </message>
    <message>
        <source>known</source>
        <extracomment>A fact answered right and quickly on at least two days, in &quot;7 x 8: known, 5 right, 0 wrong&quot;.</extracomment>
        <translation>acquisito</translation>
    </message>
    <message>
        <source>Not yet</source>
        <extracomment>The legend under a pupil&apos;s grid: a grey cell with a dash.</extracomment>
        <translation>Non ancora</translation>
    </message>
    <message>
        <source>%1: %2, %3 right, %4 wrong</source>
        <extracomment>The name a screen reader reads for a cell of a pupil&apos;s grid: %1 the fact (&quot;7 x 8&quot;), %2 how far the pupil is with it (&quot;not yet&quot;, &quot;learning&quot; or &quot;known&quot;), %3 and %4 the answers given right and wrong.</extracomment>
        <translation>%1: %2, %3 giuste, %4 sbagliate</translation>
    </message>
    <message numerus="yes">
        <source>Known: %1 · Learning: %2 · Answers in the last 7 days: %3 on %n days</source>
        <extracomment>Above a pupil&apos;s grid: %1 facts known and %2 being learnt of this operation, %3 answers given in the last 7 days (every operation), on %n different days.</extracomment>
        <translation>
            <numerusform>Acquisiti: %1 · In apprendimento: %2 · Risposte negli ultimi 7 giorni: %3 in %n giorno</numerusform>
            <numerusform>Acquisiti: %1 · In apprendimento: %2 · Risposte negli ultimi 7 giorni: %3 in %n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Known: %1 · Learning: %2 · Answers in the last 7 days: %3 on %n day</source>
        <extracomment>The same line when the pupil practised on one day (English singular); give it the same forms as the line above.</extracomment>
        <translation>
            <numerusform>Acquisiti: %1 · In apprendimento: %2 · Risposte negli ultimi 7 giorni: %3 in %n giorno</numerusform>
            <numerusform>Acquisiti: %1 · In apprendimento: %2 · Risposte negli ultimi 7 giorni: %3 in %n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A median answer time in seconds, such as &quot;2.4 s&quot;.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>The class table&apos;s &quot;Last practised&quot; for a pupil who has not practised yet.</extracomment>
        <translation>mai</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <extracomment>Button of the Progress window: writes the grids or the class table shown to a PDF file.</extracomment>
        <translation>Salva come PDF...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <extracomment>Button of the Progress window: writes every listed pupil&apos;s problems to a CSV file.</extracomment>
        <translation>Esporta CSV...</translation>
    </message>
    <message>
        <source>Operations</source>
        <extracomment>Accessible name of the Progress window&apos;s list of the four operations.</extracomment>
        <translation>Operazioni</translation>
    </message>
    <message>
        <source>Pupils</source>
        <extracomment>Accessible name of the Progress window&apos;s list of pupils.</extracomment>
        <translation>Alunni</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <extracomment>Title of the file dialog of the Progress window&apos;s &quot;Save as PDF...&quot; button.</extracomment>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <extracomment>File type in the Progress window&apos;s save dialog.</extracomment>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>Title of the file dialog of the Progress window&apos;s &quot;Export CSV...&quot; button.</extracomment>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>File type in the Progress window&apos;s export dialog.</extracomment>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 · Class %2</source>
        <extracomment>The line under the title of a Progress PDF page: %1 is the date it was made, %2 the class.</extracomment>
        <translation>%1 · Classe %2</translation>
    </message>
    <message>
        <source>The pupils&apos; record cannot be read, so there is no progress to show.</source>
        <extracomment>Stands above the Progress window&apos;s lists when the pupils&apos; record cannot be read.</extracomment>
        <translation>Il registro degli alunni non si può leggere, quindi non ci sono progressi da mostrare.</translation>
    </message>
</context>
<context>
    <name>PupilRecord</name>
    <message>
        <source>The pupils&apos; record was made by a newer version of Tallimo, so it is shown but nothing is recorded.</source>
        <translation>Il registro degli alunni è stato scritto da una versione più recente di Tallimo: viene mostrato, ma non viene registrato niente.</translation>
    </message>
    <message>
        <source>The pupils&apos; record cannot be read, so nothing is recorded.</source>
        <translation>Il registro degli alunni non si può leggere, quindi non viene registrato niente.</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached. Answers will be sent when it can.</source>
        <translation>Il server della scuola non è raggiungibile. Le risposte saranno inviate appena lo sarà.</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be used: this computer lacks the PostgreSQL driver for Qt (the package libqt6sql6-psql). Answers are kept on this computer.</source>
        <translation>Il server della scuola non può essere usato: su questo computer manca il driver PostgreSQL per Qt (il pacchetto libqt6sql6-psql). Le risposte restano su questo computer.</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be found: the name in Tallimo&apos;s school settings is not known on the network. Answers are kept on this computer.</source>
        <translation>Il server della scuola non si trova: il nome nelle impostazioni della scuola di Tallimo non è noto nella rete. Le risposte restano su questo computer.</translation>
    </message>
    <message>
        <source>The school&apos;s server refused Tallimo&apos;s password: the password file on this computer needs checking. Answers are kept on this computer.</source>
        <translation>Il server della scuola ha rifiutato la password di Tallimo: va controllato il file delle password di questo computer. Le risposte restano su questo computer.</translation>
    </message>
    <message>
        <source>The school&apos;s server refused a secure connection: its certificate or the settings&apos; sslmode need checking. Answers are kept on this computer.</source>
        <translation>Il server della scuola ha rifiutato una connessione sicura: vanno controllati il suo certificato o lo sslmode delle impostazioni. Le risposte restano su questo computer.</translation>
    </message>
    <message>
        <source>Tallimo&apos;s role on the school&apos;s server lacks the rights it needs: the grants in Tallimo&apos;s README need running. Answers are kept on this computer.</source>
        <translation>Il ruolo di Tallimo sul server della scuola non ha i permessi necessari: vanno eseguiti i permessi indicati nel README di Tallimo. Le risposte restano su questo computer.</translation>
    </message>
    <message>
        <source>The school&apos;s server holds a record made by a newer version of Tallimo: this computer&apos;s Tallimo needs updating. Answers are kept on this computer.</source>
        <translation>Il server della scuola contiene un registro creato da una versione più recente di Tallimo: Tallimo va aggiornato su questo computer. Le risposte restano su questo computer.</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be used just now. Answers are kept on this computer.</source>
        <translation>Il server della scuola non può essere usato in questo momento. Le risposte restano su questo computer.</translation>
    </message>
    <message>
        <source>The file %1 is damaged. Keep it for a technician: once it is moved elsewhere, Tallimo starts a new record there.</source>
        <extracomment>Follows &quot;The pupils&apos; record cannot be read, so nothing is recorded.&quot; when the file is damaged; %1 is the file&apos;s path.</extracomment>
        <translation>Il file %1 è danneggiato. Conservarlo per un tecnico: appena viene spostato altrove, Tallimo comincia lì un nuovo registro.</translation>
    </message>
</context>
<context>
    <name>PupilsPage</name>
    <message>
        <source>A pupil&apos;s name needs at least one character.</source>
        <extracomment>Message when a pupil&apos;s name is empty or only blanks.</extracomment>
        <translation>Il nome di un alunno deve avere almeno un carattere.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name can have at most 40 characters.</source>
        <extracomment>Message when a pupil&apos;s name is longer than 40 characters.</extracomment>
        <translation>Il nome di un alunno può avere al massimo 40 caratteri.</translation>
    </message>
    <message>
        <source>There is a pupil called %1 already.</source>
        <extracomment>Message when another pupil has the same name (capitals and small letters count as the same); %1 is the name.</extracomment>
        <translation>C&apos;è già un alunno di nome %1.</translation>
    </message>
    <message>
        <source>Added 1 pupil.</source>
        <extracomment>Message after importing a class list that added one pupil.</extracomment>
        <translation>Aggiunto 1 alunno.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n pupils.</source>
        <extracomment>Message after importing a class list; %n is the number of pupils added (never 1: that is &quot;Added 1 pupil.&quot;).</extracomment>
        <translation>
            <numerusform>Aggiunto %n alunno.</numerusform>
            <numerusform>Aggiunti %n alunni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n (already in the list or empty).</source>
        <extracomment>Follows &quot;Added 27 pupils.&quot; when some names of the file were already in the list or empty lines; %n is their number.</extracomment>
        <translation>
            <numerusform>Saltato %n (già nell&apos;elenco o vuoto).</numerusform>
            <numerusform>Saltati %n (già nell&apos;elenco o vuoti).</numerusform>
        </translation>
    </message>
    <message>
        <source>Add...</source>
        <extracomment>Button of the Pupils tab that adds a pupil (asks for the name).</extracomment>
        <translation>Aggiungi...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <extracomment>Button of the Pupils tab that renames the chosen pupil.</extracomment>
        <translation>Rinomina...</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button of the Pupils tab that removes the chosen pupil and all their answers.</extracomment>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Import class list...</source>
        <extracomment>Button of the Pupils tab that adds the names of a text or CSV file.</extracomment>
        <translation>Importa elenco della classe...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <extracomment>Button of the Pupils tab that opens the window of what each pupil knows.</extracomment>
        <translation>Progressi...</translation>
    </message>
    <message>
        <source>Pupils</source>
        <extracomment>Accessible name of the list of pupils on the Pupils tab.
----------
Tab of the Settings dialog with the class list; one short word.</extracomment>
        <translation>Alunni</translation>
    </message>
    <message>
        <source>Add a pupil</source>
        <extracomment>Title of the window that asks for a new pupil&apos;s name.</extracomment>
        <translation>Aggiungi un alunno</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Stands over the box where a pupil&apos;s name is typed.</extracomment>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>The pupil could not be added.</source>
        <extracomment>Message when the record refused a new pupil (the disk is full, say).</extracomment>
        <translation>Non è stato possibile aggiungere l&apos;alunno.</translation>
    </message>
    <message>
        <source>Rename a pupil</source>
        <extracomment>Title of the window that asks for a pupil&apos;s new name.</extracomment>
        <translation>Rinomina un alunno</translation>
    </message>
    <message>
        <source>The pupil could not be renamed.</source>
        <extracomment>Message when the record could not store a pupil&apos;s new name.</extracomment>
        <translation>Non è stato possibile rinominare l&apos;alunno.</translation>
    </message>
    <message>
        <source>Remove %1 and everything recorded for %1?</source>
        <extracomment>Asked before a pupil is removed; %1 is the pupil&apos;s name (twice).</extracomment>
        <translation>Rimuovere %1 e tutto ciò che è stato registrato per %1?</translation>
    </message>
    <message>
        <source>The pupil could not be removed.</source>
        <extracomment>Message when a pupil could not be removed from the record.</extracomment>
        <translation>Non è stato possibile rimuovere l&apos;alunno.</translation>
    </message>
    <message>
        <source>Import class list</source>
        <extracomment>Title of the file window that picks a class list.</extracomment>
        <translation>Importa elenco della classe</translation>
    </message>
    <message>
        <source>Class lists (*.txt *.csv);;All files (*)</source>
        <extracomment>The file window&apos;s kinds of file: keep the patterns in brackets and the &quot;;;&quot;.</extracomment>
        <translation>Elenchi della classe (*.txt *.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <extracomment>Message when the chosen class list file cannot be opened.</extracomment>
        <translation>Non è stato possibile leggere il file.</translation>
    </message>
    <message>
        <source>The file is not a class list: one name a line, or a CSV file with a column &quot;Name&quot;.</source>
        <extracomment>Message when the chosen file is no class list (not UTF-8 text, say).</extracomment>
        <translation>Il file non è un elenco della classe: un nome per riga, o un file CSV con una colonna «Name».</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be added.</source>
        <extracomment>Follows the import message when the record refused some names (a full disk, say); %n is their number.</extracomment>
        <translation>
            <numerusform>%n non è stato possibile aggiungerlo.</numerusform>
            <numerusform>%n non è stato possibile aggiungerli.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A name or a column title quoted in a message; %1 is the text.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Stands between the quoted names or column titles listed in a message.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>The file is not a class list: its first line has the columns %1, but none is called &quot;Name&quot; or &quot;Pupil&quot;. Give the column of the names one of these titles and import the file again.</source>
        <extracomment>Message when a class list&apos;s first line has columns but none is the pupils&apos; names; %1 is the column titles found, each in quotes.</extracomment>
        <translation>Il file non è un elenco della classe: la sua prima riga ha le colonne %1, ma nessuna si chiama «Nome» o «Alunno». Intitolare la colonna dei nomi con uno di questi e importare di nuovo il file.</translation>
    </message>
    <message>
        <source>The file is not a class list the program can read: save it as UTF-8 text (in a spreadsheet: &quot;CSV UTF-8&quot;) and import it again.</source>
        <extracomment>Message when a class list is in an encoding the program does not read (UTF-16, say).</extracomment>
        <translation>Il file non è un elenco della classe che il programma sa leggere: salvarlo come testo UTF-8 (in un foglio di calcolo: «CSV UTF-8») e importarlo di nuovo.</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n longer than 40 characters: %1.</source>
        <extracomment>Follows the import message when some names were longer than 40 characters (they were not added); %n is their number, %1 the names, each in quotes (cut after 40 characters) with &quot;...&quot; after the first five.</extracomment>
        <translation>
            <numerusform>Saltato %n più lungo di 40 caratteri: %1.</numerusform>
            <numerusform>Saltati %n più lunghi di 40 caratteri: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <extracomment>Title of the dialog where a teacher sets the levels, the worksheet page and the drill.</extracomment>
        <translation>Opzioni</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>No speech engine is installed (qt6-speech-flite-plugin or qt6-speech-speechd-plugin).</source>
        <extracomment>Tooltip of the disabled &quot;Read the problems aloud&quot; box; one or two short lines. The package names are Debian&apos;s and stay as they are.</extracomment>
        <translation>Non è installato alcun motore di sintesi vocale (qt6-speech-flite-plugin o qt6-speech-speechd-plugin).</translation>
    </message>
    <message>
        <source>The speech engine does not start.</source>
        <extracomment>Tooltip of the disabled &quot;Read the problems aloud&quot; box: an engine is installed but does not start; one or two short lines.</extracomment>
        <translation>Il motore di sintesi vocale non si avvia.</translation>
    </message>
    <message>
        <source>The speech engine has no voice for this language.</source>
        <extracomment>Tooltip of the disabled &quot;Read the problems aloud&quot; box: the speech engine cannot speak the program&apos;s language; one or two short lines.</extracomment>
        <translation>Il motore di sintesi vocale non ha una voce italiana.</translation>
    </message>
    <message>
        <source>This computer has no sound output to read aloud with.</source>
        <extracomment>Tooltip of the disabled &quot;Read the problems aloud&quot; box: the computer has no sound output; one or two short lines.</extracomment>
        <translation>Questo computer non ha un&apos;uscita audio per leggere ad alta voce.</translation>
    </message>
    <message>
        <source>Reading aloud is not available.</source>
        <extracomment>Tooltip of the disabled &quot;Read the problems aloud&quot; box when the program has no speech at all; one or two short lines.</extracomment>
        <translation>La lettura ad alta voce non è disponibile.</translation>
    </message>
</context>
<context>
    <name>SpokenProblem</name>
    <message>
        <source>%1 plus %2</source>
        <comment>Read aloud by the speech engine: an addition, %1 and %2 are numbers.</comment>
        <translation>%1 più %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <comment>Read aloud: a subtraction, %1 and %2 are numbers.</comment>
        <translation>%1 meno %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <comment>Read aloud: a division, %1 divided by %2.</comment>
        <translation>%1 diviso %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <comment>Read aloud: a multiplication, %1 and %2 are numbers.</comment>
        <translation>%1 per %2</translation>
    </message>
    <message>
        <source>%1 plus %2 makes %3</source>
        <comment>Read aloud: an addition with a number missing, as in &quot;7 plus what makes 12&quot;; %1 or %2 is the word for the missing number, %3 the sum.</comment>
        <translation>%1 più %2 fa %3</translation>
    </message>
    <message>
        <source>%1 minus %2 makes %3</source>
        <comment>Read aloud: a subtraction with a number missing, as in &quot;12 minus what makes 5&quot;; %3 is the result.</comment>
        <translation>%1 meno %2 fa %3</translation>
    </message>
    <message>
        <source>%1 divided by %2 makes %3</source>
        <comment>Read aloud: a division with a number missing, as in &quot;56 divided by what makes 7&quot;; %3 is the result.</comment>
        <translation>%1 diviso %2 fa %3</translation>
    </message>
    <message>
        <source>%1 times %2 makes %3</source>
        <comment>Read aloud: a multiplication with a number missing, as in &quot;6 times what makes 54&quot;; %3 is the product.</comment>
        <translation>%1 per %2 fa %3</translation>
    </message>
    <message>
        <source>what</source>
        <extracomment>Read aloud in place of the missing number: &quot;7 plus what makes 12&quot;.</extracomment>
        <translation>quanto</translation>
    </message>
    <message>
        <source>minus %1</source>
        <extracomment>Read aloud: a number below zero, %1 its size (&quot;minus 4&quot;).</extracomment>
        <translation>meno %1</translation>
    </message>
    <message>
        <source>Wrong, the correct answer is %1.</source>
        <extracomment>Read aloud after a wrong answer; %1 is the correct answer, read as a number.</extracomment>
        <translation>Sbagliato! La risposta giusta è %1.</translation>
    </message>
</context>
<context>
    <name>WhoIsPractising</name>
    <message>
        <source>Who is practising?</source>
        <extracomment>Title of the window that opens with &quot;Exercise&quot; when the teacher has added pupils, and the question in large letters above the pupils&apos; names in it.</extracomment>
        <translation>Chi si esercita?</translation>
    </message>
    <message>
        <source>Someone else</source>
        <extracomment>The last button of &quot;Who is practising?&quot;: a child not on the list practises, and nothing is recorded.</extracomment>
        <translation>Qualcun altro</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Math Test</source>
        <extracomment>First line of a saved worksheet, above the problems (&quot;7 + 3 =&quot;).</extracomment>
        <translation>Verifica di matematica</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Heading of the answer page of a printed worksheet or PDF file
----------
First line of the answer key&apos;s text file</extracomment>
        <translation>Soluzioni</translation>
    </message>
    <message>
        <source>Name: ________________   Date: __________   Score: ____ / %1</source>
        <extracomment>The line under the heading of a worksheet where the pupil writes a name and the date, and the teacher the score; %1 is the number of problems. Keep the blanks (underscores) about as long; the line is made smaller until it fits across the page.</extracomment>
        <translation>Nome: ________________   Data: __________   Punteggio: ____ / %1</translation>
    </message>
    <message>
        <source>Name: %1   Date: __________   Score: ____ / %2</source>
        <extracomment>The name line of a worksheet made for one pupil: %1 is the pupil&apos;s name, %2 the number of problems. Keep the blanks (underscores) about as long as in the line without a name.</extracomment>
        <translation>Nome: %1   Data: __________   Punteggio: ____ / %2</translation>
    </message>
</context>
<context>
    <name>WorksheetPageTab</name>
    <message>
        <source>Title</source>
        <extracomment>Label of the text box for a worksheet&apos;s own heading (empty: the &quot;Math Test&quot; picture); also what a screen reader calls the box. About 15 letters.</extracomment>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Name and date line</source>
        <extracomment>Check box: a line for the pupil&apos;s name, the date and the score under the worksheet&apos;s heading. About 30 letters.</extracomment>
        <translation>Riga per nome e data</translation>
    </message>
    <message>
        <source>Number the problems</source>
        <extracomment>Check box: &quot;1.&quot;, &quot;2.&quot;, ... before each problem of a worksheet. About 30 letters.</extracomment>
        <translation>Numerare gli esercizi</translation>
    </message>
    <message>
        <source>Columns</source>
        <extracomment>Label of the number of columns (1 to 4) the problems fill on a worksheet page. About 15 letters.</extracomment>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Font size</source>
        <extracomment>Label of the size of the print of a worksheet&apos;s problems. About 15 letters.</extracomment>
        <translation>Dimensione del testo</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <extracomment>A size of print in points, in the list &quot;Font size&quot;: &quot;12 pt&quot;. %1 is the number.</extracomment>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Room to write</source>
        <extracomment>Label of the list of the gap left under each problem of a worksheet for working. About 15 letters.</extracomment>
        <translation>Spazio per scrivere</translation>
    </message>
    <message>
        <source>Standard</source>
        <extracomment>The gap under each problem, in the list &quot;Room to write&quot;: none beyond the line&apos;s own.</extracomment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Wide</source>
        <extracomment>The gap under each problem, in the list &quot;Room to write&quot;: one empty line.</extracomment>
        <translation>Ampio</translation>
    </message>
    <message>
        <source>Widest</source>
        <extracomment>The gap under each problem, in the list &quot;Room to write&quot;: two empty lines.</extracomment>
        <translation>Molto ampio</translation>
    </message>
    <message>
        <source>Sums in columns</source>
        <extracomment>Check box: addition, subtraction and multiplication are written one number over the other, as for written arithmetic, with a rule under them. About 30 letters.</extracomment>
        <translation>Operazioni in colonna</translation>
    </message>
    <message>
        <source>Paper</source>
        <extracomment>Label of the list of paper sizes (A4, Letter) of printed worksheets and PDF files. About 15 letters.</extracomment>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The North American paper size, in the list &quot;Paper&quot;.</extracomment>
        <translation>Lettera</translation>
    </message>
    <message>
        <source>Worksheet page</source>
        <extracomment>Tab of the Settings dialog with how a worksheet page looks; about 20 letters.</extracomment>
        <translation>Pagina della scheda</translation>
    </message>
</context>
</TS>
