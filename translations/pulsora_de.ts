<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten</translation>
    </message>
</context>
<context>
    <name>BodyWeight</name>
    <message>
        <source>underweight</source>
        <extracomment>A category of the body mass index: below 18.5</extracomment>
        <translation>Untergewicht</translation>
    </message>
    <message>
        <source>healthy weight</source>
        <extracomment>A category of the body mass index: 18.5 to 24.9</extracomment>
        <translation>Normalgewicht</translation>
    </message>
    <message>
        <source>overweight</source>
        <extracomment>A category of the body mass index: 25 to 29.9</extracomment>
        <translation>Übergewicht</translation>
    </message>
    <message>
        <source>obesity</source>
        <extracomment>A category of the body mass index: 30 and above</extracomment>
        <translation>Adipositas</translation>
    </message>
</context>
<context>
    <name>BreakdownText</name>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>At most</source>
        <extracomment>Column heading: the most points an answer to the question counts (the last question counts more when left unanswered)</extracomment>
        <translation>Maximal</translation>
    </message>
    <message>
        <source>Lowest score within reach by changing only those six answers: %1 / %2 points</source>
        <extracomment>%1: the lowest score the six answers can reach; %2: the most any score can be</extracomment>
        <translation>Niedrigste erreichbare Punktzahl, wenn Sie nur diese sechs Antworten ändern: %1 / %2 Punkte</translation>
    </message>
    <message>
        <source>At that score: %1</source>
        <extracomment>%1: the verdict sentence of the lowest score within reach</extracomment>
        <translation>Bei dieser Punktzahl: %1</translation>
    </message>
    <message>
        <source>Those six answers already count the fewest points they can.</source>
        <translation>Diese sechs Antworten zählen schon so wenige Punkte wie möglich.</translation>
    </message>
    <message>
        <source>The changes that would lower the score, largest first:</source>
        <translation>Diese Änderungen würden die Punktzahl senken, die größte zuerst:</translation>
    </message>
    <message numerus="yes">
        <source>Incomplete: %n of the %1 questions not answered, each counted at its highest points.</source>
        <extracomment>%n: how many questions are not answered (never 0); %1: how many there are</extracomment>
        <translation>
            <numerusform>Unvollständig: %n von %1 Fragen ist nicht beantwortet und wird mit ihrer Höchstpunktzahl gezählt.</numerusform>
            <numerusform>Unvollständig: %n von %1 Fragen sind nicht beantwortet, jede mit ihrer Höchstpunktzahl gezählt.</numerusform>
        </translation>
    </message>
    <message>
        <source>No answer given to those six can count fewer points.</source>
        <extracomment>When no answer given to the last six questions can count fewer points, and some of them are not answered</extracomment>
        <translation>Keine der gegebenen Antworten dieser sechs Fragen kann weniger Punkte zählen.</translation>
    </message>
    <message>
        <source>Answer these first: each counts its highest points until it is answered.</source>
        <extracomment>Heading of the questions left unanswered, before the savings</extracomment>
        <translation>Zuerst beantworten: Jede Frage zählt ihre Höchstpunktzahl, bis sie beantwortet ist.</translation>
    </message>
    <message>
        <source>None of those six is answered yet.</source>
        <extracomment>When none of the last six questions is answered, in place of the savings</extracomment>
        <translation>Keine dieser sechs Fragen ist bisher beantwortet.</translation>
    </message>
    <message>
        <source>Where the score lies among the verdicts:</source>
        <extracomment>Heading of the drawn scale of the six verdict bands, with the score marked on it</extracomment>
        <translation>Wo die Punktzahl unter den Ergebnissen liegt:</translation>
    </message>
    <message>
        <source>not answered: counted at %1; an answer counts at most %2</source>
        <extracomment>A question left unanswered that counts more than its worst answer: %1 the points it counts unanswered, %2 the most an answer counts</extracomment>
        <translation>Nicht beantwortet: mit %1 gezählt; eine Antwort zählt höchstens %2</translation>
    </message>
    <message numerus="yes">
        <source>not answered: counted at %n point(s)</source>
        <extracomment>%n: the points a question left unanswered counts</extracomment>
        <translation>
            <numerusform>Nicht beantwortet: mit %n Punkt gezählt</numerusform>
            <numerusform>Nicht beantwortet: mit %n Punkten gezählt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A row of the table as a screen reader reads it, for a question left unanswered that counts more than its worst answer: %1 the question, %2 &quot;not answered: counted at 8; an answer counts at most 6&quot;</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2; an answer counts at most %n point(s).</source>
        <extracomment>A row of the table as a screen reader reads it, for a question left unanswered: %1 the question, %2 &quot;not answered: counted at ... points&quot;, %n the most an answer counts</extracomment>
        <translation>
            <numerusform>%1: %2; eine Antwort zählt höchstens %n Punkt.</numerusform>
            <numerusform>%1: %2; eine Antwort zählt höchstens %n Punkte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %3 of %n point(s).</source>
        <extracomment>A row of the table as a screen reader reads it: %1 the question, %2 the answer, %3 the points it counts, %n the most it can count</extracomment>
        <translation>
            <numerusform>%1: %2, %3 von %n Punkt.</numerusform>
            <numerusform>%1: %2, %3 von %n Punkten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>What cannot be changed (the first three questions): %1 of %n point(s)</source>
        <extracomment>%1: the points of the first three questions; %n: the most they can count</extracomment>
        <translation>
            <numerusform>Was sich nicht ändern lässt (die ersten drei Fragen): %1 von %n Punkt</numerusform>
            <numerusform>Was sich nicht ändern lässt (die ersten drei Fragen): %1 von %n Punkten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>What you and your doctor can act on (the other six): %1 of %n point(s)</source>
        <extracomment>%1: the points of the other six questions; %n: the most they can count</extracomment>
        <translation>
            <numerusform>Worauf Sie und Ihr Arzt Einfluss haben (die übrigen sechs): %1 von %n Punkt</numerusform>
            <numerusform>Worauf Sie und Ihr Arzt Einfluss haben (die übrigen sechs): %1 von %n Punkten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. It assumes the best answer to each of the %n left unanswered.</source>
        <extracomment>%1: &quot;Lowest score within reach ...: N / 63 points&quot;; %n: how many of the six are unanswered (English says &quot;to the one left unanswered&quot; for 1)</extracomment>
        <translation>
            <numerusform>%1. Sie setzt für die unbeantwortete Frage die beste Antwort voraus.</numerusform>
            <numerusform>%1. Sie setzt für jede der %n unbeantworteten Fragen die beste Antwort voraus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: &quot;%2&quot; would save %n point(s)</source>
        <extracomment>%1: a question; %2: its answer that counts the fewest points; %n: the points it would take off</extracomment>
        <translation>
            <numerusform>%1: „%2“ würde %n Punkt sparen</numerusform>
            <numerusform>%1: „%2“ würde %n Punkte sparen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: its lowest answer, &quot;%2&quot;, would count %n point(s) fewer</source>
        <extracomment>%1: a question left unanswered; %2: its answer that counts the fewest points; %n: how many points fewer that answer would count</extracomment>
        <translation>
            <numerusform>%1: die niedrigste Antwort, „%2“, würde %n Punkt weniger zählen</numerusform>
            <numerusform>%1: die niedrigste Antwort, „%2“, würde %n Punkte weniger zählen</numerusform>
        </translation>
    </message>
    <message>
        <source>The test&apos;s answers with the fewest points are not targets: a blood pressure or weight below the healthy range is a risk too. Ask your doctor.</source>
        <extracomment>Under the answers that would lower the score, and in the trial of other answers</extracomment>
        <translation>Die Antworten mit den wenigsten Punkten sind keine Zielwerte: Auch ein Blutdruck oder Gewicht unter dem Normalbereich ist ein Risiko. Fragen Sie Ihren Arzt.</translation>
    </message>
    <message>
        <source>This test is for adults. With heart disease, a past stroke, diabetes or kidney disease, see your doctor rather than rely on it. It was not made for people over 70.</source>
        <extracomment>The age question&apos;s answers stop at &quot;from 61 to 70 years old&quot;</extracomment>
        <translation>Dieser Test ist für Erwachsene. Wer eine Herzerkrankung, Diabetes oder eine Nierenerkrankung hat oder einen Schlaganfall hatte, sollte seinen Arzt fragen, statt sich auf den Test zu verlassen. Für Menschen über 70 wurde er nicht entwickelt.</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) of answer would lower the score.</source>
        <extracomment>In the summary of the details; %n: how many changes of answer would lower the score (English says &quot;One change&quot; for 1)</extracomment>
        <translation>
            <numerusform>Eine geänderte Antwort würde die Punktzahl senken.</numerusform>
            <numerusform>%n geänderte Antworten würden die Punktzahl senken.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (the %2 counts &quot;%3&quot; at %4, as when not answered)</source>
        <extracomment>After a subtotal &quot;... of 41 points&quot;: %1 the subtotal, %2 that most, %3 a question that counts more unanswered than any answer to it, %4 the points it counts so</extracomment>
        <translation>%1 (die %2 zählen „%3“ mit %4, wie unbeantwortet)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Self-assessment of cardiovascular risk.
Qt&apos;s own options, such as -style, -platform and -reverse, are accepted too.</source>
        <extracomment>The option names are Qt&apos;s and stay as they are.</extracomment>
        <translation>Selbsteinschätzung des Herz-Kreislauf-Risikos.
Qts eigene Optionen wie -style, -platform und -reverse werden ebenfalls angenommen.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe und endet.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Zeigt die Version des Programms und endet.</translation>
    </message>
</context>
<context>
    <name>DropDownList</name>
    <message>
        <source>not answered</source>
        <extracomment>What a screen reader says of a list whose question has no answer yet</extracomment>
        <translation>nicht beantwortet</translation>
    </message>
</context>
<context>
    <name>LorentzDetails</name>
    <message>
        <source>Your current &amp;weight (kg):</source>
        <translation>Ihr aktuelles &amp;Gewicht (kg):</translation>
    </message>
    <message>
        <source>&amp;Use this answer</source>
        <translation>Diese Antwort &amp;übernehmen</translation>
    </message>
    <message>
        <source>A difference between two answers&apos; ranges counts with the higher one, and more than 32 kg with the last.</source>
        <extracomment>Said of the answers of the questionnaire&apos;s weight question, which leave gaps between their ranges (2.5 to 3 kg, 16 to 18 kg) and stop at 32 kg above the ideal weight</extracomment>
        <translation>Eine Differenz zwischen den Bereichen zweier Antworten zählt zur höheren, mehr als 32 kg zur letzten.</translation>
    </message>
    <message>
        <source>The questionnaire&apos;s weight answer is now: %1</source>
        <extracomment>Shown below the button, and told to a screen reader, once the button has set the questionnaire&apos;s weight question; %1: the answer, as the questionnaire&apos;s list shows it</extracomment>
        <translation>Die Gewichtsantwort des Fragebogens ist jetzt: %1</translation>
    </message>
    <message>
        <source>Calculate your ideal weight first.</source>
        <translation>Berechnen Sie zuerst Ihr Idealgewicht.</translation>
    </message>
    <message>
        <source>Type your weight in kg, from %1 to %2.</source>
        <extracomment>%1 and %2: the lightest and the heaviest weight the window takes, in kg</extracomment>
        <translation>Geben Sie Ihr Gewicht in kg ein, von %1 bis %2.</translation>
    </message>
    <message>
        <source>%1 to %2 kg</source>
        <extracomment>%1 and %2: the lightest and the heaviest healthy weight, in kg with one decimal</extracomment>
        <translation>%1 bis %2 kg</translation>
    </message>
    <message>
        <source>Healthy weight for your height: %1</source>
        <extracomment>%1: the healthy weights, such as &quot;53.5 to 72.0 kg&quot;</extracomment>
        <translation>Normalgewicht für Ihre Größe: %1</translation>
    </message>
    <message>
        <source>%1 kg above the ideal weight</source>
        <extracomment>%1: the difference in kg</extracomment>
        <translation>%1 kg über dem Idealgewicht</translation>
    </message>
    <message>
        <source>%1 kg below the ideal weight</source>
        <extracomment>%1: the difference in kg</extracomment>
        <translation>%1 kg unter dem Idealgewicht</translation>
    </message>
    <message>
        <source>Exactly the ideal weight</source>
        <translation>Genau das Idealgewicht</translation>
    </message>
    <message>
        <source>Body mass index: %1 (%2)</source>
        <extracomment>%1: the body mass index with one decimal; %2: its category, such as &quot;overweight&quot;</extracomment>
        <translation>Body-Mass-Index: %1 (%2)</translation>
    </message>
    <message>
        <source>Answer to the weight question: %1</source>
        <extracomment>%1: the answer to the questionnaire&apos;s weight question, as its list shows it</extracomment>
        <translation>Antwort auf die Gewichtsfrage: %1</translation>
    </message>
    <message>
        <source>A weight is compared for heights from %1 to %2 cm.</source>
        <extracomment>%1 and %2: the shortest and the tallest height a weight is compared for, in cm</extracomment>
        <translation>Ein Gewicht wird für Größen von %1 bis %2 cm verglichen.</translation>
    </message>
    <message>
        <source>%1. An index below %2 is a risk too: see a doctor about your weight.</source>
        <extracomment>%1: &quot;Body mass index: 15.8 (underweight)&quot;; %2: the lowest healthy index, 18.5</extracomment>
        <translation>%1. Auch ein Index unter %2 ist ein Risiko: Sprechen Sie mit einem Arzt über Ihr Gewicht.</translation>
    </message>
    <message>
        <source>Reset fields cleared these figures: calculate your ideal weight again.</source>
        <extracomment>After Reset fields, while the window still shows the ideal weight worked out before</extracomment>
        <translation>„Felder leeren“ hat diese Werte gelöscht: Berechnen Sie Ihr Idealgewicht neu.</translation>
    </message>
</context>
<context>
    <name>PdfReport</name>
    <message>
        <source>The report could not be saved as %1: %2</source>
        <extracomment>%1: the file&apos;s path as the user chose it; %2: why it failed, as the system says it</extracomment>
        <translation>Der Bericht konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <extracomment>Why the report could not be saved, after &quot;The report could not be saved as ...:&quot;</extracomment>
        <translation>Die Seite konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>Pulsora report</source>
        <extracomment>The report&apos;s title in its file&apos;s properties, shown by PDF readers, and the name of the print job</extracomment>
        <translation>Pulsora-Bericht</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>the page could not be drawn</source>
        <extracomment>Why a print to a file failed, after &quot;The report could not be printed to ...:&quot;</extracomment>
        <translation>Die Seite konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>the printing system failed</source>
        <extracomment>Why a print to a file failed, after &quot;The report could not be printed to ...:&quot;</extracomment>
        <translation>Das Drucksystem hat versagt</translation>
    </message>
</context>
<context>
    <name>PrintFile</name>
    <message>
        <source>the file was not written whole; the disk may be full</source>
        <extracomment>Why a print to a file failed, after &quot;The report could not be printed to ...:&quot;</extracomment>
        <translation>Die Datei wurde nicht vollständig geschrieben; vielleicht ist der Datenträger voll</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available: %1</source>
        <extracomment>%1: why the print module could not be loaded, as the system says it (in English)</extracomment>
        <translation>Drucken ist nicht möglich: %1</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer refused the page</source>
        <translation>Der Bericht konnte nicht gedruckt werden: Der Drucker hat die Seite nicht angenommen</translation>
    </message>
    <message>
        <source>The report could not be printed to %1: %2</source>
        <extracomment>%1: the file&apos;s path as the user chose it; %2: why it failed</extracomment>
        <translation>Der Bericht konnte nicht in die Datei %1 gedruckt werden: %2</translation>
    </message>
</context>
<context>
    <name>Questionnaire</name>
    <message>
        <source>woman below 40 years</source>
        <translation>Frau unter 40 Jahren</translation>
    </message>
    <message>
        <source>woman from 40 to 50 years</source>
        <translation>Frau von 40 bis 50 Jahren</translation>
    </message>
    <message>
        <source>woman above 50 years</source>
        <translation>Frau über 50 Jahre</translation>
    </message>
    <message>
        <source>man</source>
        <translation>Mann</translation>
    </message>
    <message>
        <source>squat man</source>
        <translation>Untersetzter Mann</translation>
    </message>
    <message>
        <source>squat man and bald person</source>
        <translation>Untersetzter Mann mit Glatze</translation>
    </message>
    <message>
        <source>from 10 to 20 years old</source>
        <translation>10 bis 20 Jahre</translation>
    </message>
    <message>
        <source>from 21 to 30 years old</source>
        <translation>21 bis 30 Jahre</translation>
    </message>
    <message>
        <source>from 31 to 40 years old</source>
        <translation>31 bis 40 Jahre</translation>
    </message>
    <message>
        <source>from 41 to 50 years old</source>
        <translation>41 bis 50 Jahre</translation>
    </message>
    <message>
        <source>from 51 to 60 years old</source>
        <translation>51 bis 60 Jahre</translation>
    </message>
    <message>
        <source>from 61 to 70 years old</source>
        <translation>61 bis 70 Jahre</translation>
    </message>
    <message>
        <source>no known cardiac heredity</source>
        <translation>Keine familiäre Vorbelastung bekannt</translation>
    </message>
    <message>
        <source>one parent with a cardiovascular disease with more than 60 years</source>
        <translation>Ein Angehöriger mit Herz-Kreislauf-Erkrankung nach dem 60. Lebensjahr</translation>
    </message>
    <message>
        <source>two parents having had a cardiovascular disease with more than 60 years</source>
        <translation>Zwei Angehörige mit Herz-Kreislauf-Erkrankung nach dem 60. Lebensjahr</translation>
    </message>
    <message>
        <source>one parent having had a cardiovascular disease with less than 60 years</source>
        <translation>Ein Angehöriger mit Herz-Kreislauf-Erkrankung vor dem 60. Lebensjahr</translation>
    </message>
    <message>
        <source>two parents having had a cardiovascular disease below 60 years</source>
        <translation>Zwei Angehörige mit Herz-Kreislauf-Erkrankung vor dem 60. Lebensjahr</translation>
    </message>
    <message>
        <source>three parents having had a cardiovascular disease below 60 years</source>
        <translation>Drei Angehörige mit Herz-Kreislauf-Erkrankung vor dem 60. Lebensjahr</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>20 or more</source>
        <translation>20 oder mehr</translation>
    </message>
    <message>
        <source>not smoker</source>
        <translation>Nichtraucher</translation>
    </message>
    <message>
        <source>cigar and/or pipe</source>
        <translation>Zigarre und/oder Pfeife</translation>
    </message>
    <message>
        <source>10 cigarettes at least per day</source>
        <translation>Mindestens 10 Zigaretten am Tag</translation>
    </message>
    <message>
        <source>20 cigarettes per day</source>
        <translation>20 Zigaretten am Tag</translation>
    </message>
    <message>
        <source>30 cigarettes per day</source>
        <translation>30 Zigaretten am Tag</translation>
    </message>
    <message>
        <source>40 cigarettes per day and more</source>
        <translation>40 oder mehr Zigaretten am Tag</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>mode practically without butter neither oil neither eggs</source>
        <translation>Kost fast ganz ohne Butter, Öl und Eier</translation>
    </message>
    <message>
        <source>mode of grills and vegetables, with few eggs and fat content</source>
        <translation>Kost aus Gegrilltem und Gemüse, mit wenig Eiern und Fett</translation>
    </message>
    <message>
        <source>normal mode with eggs but without crackling nor sauces</source>
        <translation>Normale Kost mit Eiern, aber ohne Frittiertes und Soßen</translation>
    </message>
    <message>
        <source>normal mode with some cracklings and sauces</source>
        <translation>Normale Kost mit etwas Frittiertem und Soßen</translation>
    </message>
    <message>
        <source>rich mode with rather often sauces, cracklings, pastry makings etc</source>
        <translation>Reichhaltige Kost mit recht häufig Soßen, Frittiertem, Kuchen usw.</translation>
    </message>
    <message>
        <source>gastronomical mode with sauce abundance, cracklings, pastry makings</source>
        <translation>Schlemmerkost mit reichlich Soßen, Frittiertem und Kuchen</translation>
    </message>
    <message>
        <source>less than 2.5 kg below the ideal weight</source>
        <translation>Mehr als 2,5 kg unter dem Idealgewicht</translation>
    </message>
    <message>
        <source>less than 2.5 kg to more than 2,5 kg compared to the normal weight</source>
        <translation>Bis zu 2,5 kg unter oder über dem Idealgewicht</translation>
    </message>
    <message>
        <source>3 to 10 kg above the normal weight</source>
        <translation>3 bis 10 kg über dem Idealgewicht</translation>
    </message>
    <message>
        <source>10 to 16 kg above the normal weight</source>
        <translation>10 bis 16 kg über dem Idealgewicht</translation>
    </message>
    <message>
        <source>18 to 25 kg above the normal weight</source>
        <translation>18 bis 25 kg über dem Idealgewicht</translation>
    </message>
    <message>
        <source>25 to 32 kg above the normal weight</source>
        <translation>25 bis 32 kg über dem Idealgewicht</translation>
    </message>
    <message>
        <source>active work and intensive exercises</source>
        <translation>Körperliche Arbeit und intensiver Sport</translation>
    </message>
    <message>
        <source>active work and moderate exercises</source>
        <translation>Körperliche Arbeit und mäßiger Sport</translation>
    </message>
    <message>
        <source>sedentary work and moderate exercises</source>
        <translation>Sitzende Arbeit und mäßiger Sport</translation>
    </message>
    <message>
        <source>sedentary work and few exercises</source>
        <translation>Sitzende Arbeit und wenig Sport</translation>
    </message>
    <message>
        <source>miss total exercises</source>
        <translation>Gar kein Sport</translation>
    </message>
    <message>
        <source>General informations about you</source>
        <translation>Allgemeine Angaben zu Ihrer Person</translation>
    </message>
    <message>
        <source>Your age ?</source>
        <translation>Ihr Alter</translation>
    </message>
    <message>
        <source>Heredity</source>
        <translation>Vorbelastung</translation>
    </message>
    <message>
        <source>Blood pressure ( systolic )</source>
        <translation>Systolischer Blutdruck</translation>
    </message>
    <message>
        <source>Tobacco</source>
        <translation>Rauchen</translation>
    </message>
    <message>
        <source>do you aspire the smoke of your cigarette or do smoke it until the end?</source>
        <translation>Inhalieren Sie den Rauch oder rauchen Sie die Zigarette bis zum Ende?</translation>
    </message>
    <message>
        <source>Food &amp; fat content</source>
        <translation>Essen und Fett</translation>
    </message>
    <message>
        <source>Your weight ?</source>
        <translation>Ihr Gewicht</translation>
    </message>
    <message>
        <source>Work &amp; sport</source>
        <translation>Arbeit und Sport</translation>
    </message>
    <message>
        <source>10 cmHg (100 mmHg)</source>
        <translation>10 cmHg (100 mmHg)</translation>
    </message>
    <message>
        <source>12 cmHg (120 mmHg)</source>
        <translation>12 cmHg (120 mmHg)</translation>
    </message>
    <message>
        <source>14 cmHg (140 mmHg)</source>
        <translation>14 cmHg (140 mmHg)</translation>
    </message>
    <message>
        <source>16 cmHg (160 mmHg)</source>
        <translation>16 cmHg (160 mmHg)</translation>
    </message>
    <message>
        <source>18 cmHg (180 mmHg)</source>
        <translation>18 cmHg (180 mmHg)</translation>
    </message>
    <message>
        <source>20 cmHg or more (200 mmHg or more)</source>
        <translation>20 cmHg oder mehr (200 mmHg oder mehr)</translation>
    </message>
    <message>
        <source>In centimetres of mercury (cmHg): 14 stands for 140 mmHg.</source>
        <translation>In Zentimetern Quecksilbersäule (cmHg): 14 steht für 140 mmHg.</translation>
    </message>
</context>
<context>
    <name>ReportFonts</name>
    <message>
        <source>no font is installed that can draw its text</source>
        <extracomment>Why the report could not be saved or drawn: every letter would be a black box</extracomment>
        <translation>Keine installierte Schrift kann seinen Text zeichnen</translation>
    </message>
    <message>
        <source>no font is installed that can draw the characters %1</source>
        <extracomment>%1: the characters no font can draw, side by side</extracomment>
        <translation>Keine installierte Schrift kann die Zeichen %1 zeichnen</translation>
    </message>
    <message>
        <source>The report could not be drawn: %1</source>
        <extracomment>%1: why, after &quot;The report could not be drawn:&quot;</extracomment>
        <translation>Der Bericht konnte nicht gezeichnet werden: %1</translation>
    </message>
</context>
<context>
    <name>ReportPage</name>
    <message>
        <source>Self-assessment of cardiovascular risk</source>
        <extracomment>The report&apos;s subtitle, under the program&apos;s name</extracomment>
        <translation>Selbsteinschätzung des Herz-Kreislauf-Risikos</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <extracomment>%1: the day the report was made, in the locale&apos;s long date format</extracomment>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>This score is only an indicative estimate, not a diagnosis. Whatever it says, regular visits to your doctor matter.</source>
        <translation>Diese Punktzahl ist nur ein Richtwert, keine Diagnose. Wie sie auch ausfällt: Regelmäßige Besuche bei Ihrem Arzt sind wichtig.</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <extracomment>%1: the name the user typed for the report, as typed</extracomment>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Pulsora %1</source>
        <extracomment>The report&apos;s footer. %1: the program&apos;s version</extracomment>
        <translation>Pulsora %1</translation>
    </message>
    <message>
        <source>Height: %1 cm. Ideal weight by the Lorentz formula: %2 kg.</source>
        <extracomment>%1: the height in cm, %2: the ideal weight for it in kg</extracomment>
        <translation>Größe: %1 cm. Idealgewicht nach der Lorentz-Formel: %2 kg.</translation>
    </message>
    <message>
        <source>Current weight: %1 kg. Body mass index: %2 (%3).</source>
        <extracomment>%1: the weight in kg, %2: the body mass index, %3: its category (&quot;overweight&quot;)</extracomment>
        <translation>Aktuelles Gewicht: %1 kg. Body-Mass-Index: %2 (%3).</translation>
    </message>
    <message>
        <source>A healthy body mass index, %1 to %2, is a weight of %3 to %4 kg at this height.</source>
        <extracomment>%1 and %2: the lowest and highest healthy body mass index; %3 and %4: the weights in kg they give for this height</extracomment>
        <translation>Ein Body-Mass-Index im Normalbereich, %1 bis %2, entspricht bei dieser Größe %3 bis %4 kg.</translation>
    </message>
    <message>
        <source>Weight</source>
        <extracomment>The heading of the weight figures on the report</extracomment>
        <translation>Gewicht</translation>
    </message>
</context>
<context>
    <name>ReportStatus</name>
    <message>
        <source>Saved to %1</source>
        <extracomment>The status line after the report was saved; %1: where, the path shortened</extracomment>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <extracomment>The status line after the report was printed to a file; %1: which, the path shortened</extracomment>
        <translation>In die Datei %1 gedruckt</translation>
    </message>
    <message>
        <source>Sent to the printer</source>
        <extracomment>The status line after the report went to the printer</extracomment>
        <translation>An den Drucker gesendet</translation>
    </message>
    <message>
        <source>Saved to %1 (now yours alone)</source>
        <extracomment>The status line after the report was saved over a file others could read or write, which the report no longer lets them; %1: where, the path shortened</extracomment>
        <translation>Gespeichert unter %1 (jetzt nur noch für Sie)</translation>
    </message>
    <message>
        <source>Printed to %1 (now yours alone)</source>
        <extracomment>The status line after the report was printed over a file others could read or write, which the report no longer lets them; %1: which, the path shortened</extracomment>
        <translation>In die Datei %1 gedruckt (jetzt nur noch für Sie)</translation>
    </message>
</context>
<context>
    <name>ResultDetails</name>
    <message>
        <source>Where the points come from</source>
        <translation>Woher die Punkte kommen</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>D&amp;rucken...</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Bericht als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Where the points come from</source>
        <translation>&amp;Woher die Punkte kommen</translation>
    </message>
    <message>
        <source>&amp;The score in context</source>
        <translation>Die Punktzahl im &amp;Kontext</translation>
    </message>
    <message>
        <source>Score scale</source>
        <translation>Punkteskala</translation>
    </message>
    <message>
        <source>&amp;Back to my answers</source>
        <translation>Zu meinen &amp;Antworten zurück</translation>
    </message>
    <message>
        <source>&amp;Name on the report:</source>
        <translation>&amp;Name im Bericht:</translation>
    </message>
    <message>
        <source>The name cannot be written on the report: %1</source>
        <extracomment>%1: why, as &quot;no font is installed that can draw the characters 李&quot;</extracomment>
        <translation>Der Name kann nicht in den Bericht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>K&amp;opieren</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard (%1)</source>
        <extracomment>The Copy button&apos;s tooltip; %1: its shortcut, as &quot;Ctrl+C&quot;</extracomment>
        <translation>Das Ergebnis in die Zwischenablage kopieren (%1)</translation>
    </message>
    <message>
        <source>The result is copied to the clipboard.</source>
        <extracomment>On the details&apos; status line once Copy (or Ctrl+C) has put the result on the clipboard</extracomment>
        <translation>Das Ergebnis wurde in die Zwischenablage kopiert.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>it is not a file</source>
        <extracomment>Why a report&apos;s file was not written, after &quot;The report could not be saved as ...:&quot; or &quot;The report could not be printed to ...:&quot;</extracomment>
        <translation>Es ist keine Datei</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>You have scored %1 / %2 points</source>
        <translation>Sie haben %1 / %2 Punkte erreicht</translation>
    </message>
</context>
<context>
    <name>ScoreScale</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>the lowest and the highest score of a verdict band</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 lies in band %2 of %3 (%4).</source>
        <extracomment>%1: the score, %2: its band&apos;s number, %3: how many bands, %4: the band&apos;s range</extracomment>
        <translation>%1 liegt im Bereich %2 von %3 (%4).</translation>
    </message>
    <message>
        <source>Band %1, %2: %3</source>
        <extracomment>%1: the band&apos;s number, %2: its range of scores, %3: its verdict</extracomment>
        <translation>Bereich %1, %2: %3</translation>
    </message>
    <message>
        <source>The score is an indicative total of points, not a probability of a heart attack or a stroke. It does not take cholesterol, diabetes or a measured blood sugar into account. Only a doctor can give a clinical estimate of your risk.</source>
        <translation>Die Punktzahl ist eine ungefähre Summe von Punkten, keine Wahrscheinlichkeit für einen Herzinfarkt oder einen Schlaganfall. Cholesterin, Diabetes und ein gemessener Blutzucker fließen nicht ein. Nur ein Arzt kann Ihr Risiko klinisch einschätzen.</translation>
    </message>
    <message>
        <source>trial: %1</source>
        <extracomment>the trial score under its marker on the scale</extracomment>
        <translation>Versuch: %1</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>Info...</source>
        <translation>Info ...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Pulsora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pulsora %1 © 2026 the Pulsora developers. Visit our web site for other programs, news and updates:</source>
        <extracomment>%1 is the program&apos;s version, as 1.0.0.</extracomment>
        <translation>Pulsora %1 © 2026 die Pulsora-Entwickler. Weitere Programme und Neuigkeiten auf unserer Website:</translation>
    </message>
</context>
<context>
    <name>TIntroForm</name>
    <message>
        <source>Pulsora, a cardiovascular risk self-test. © 2026</source>
        <translation>Pulsora, ein Herz-Kreislauf-Selbsttest. © 2026</translation>
    </message>
    <message>
        <source>Written by the Pulsora developers</source>
        <translation>Ein Programm der Pulsora-Entwickler</translation>
    </message>
</context>
<context>
    <name>TLorentzForm</name>
    <message>
        <source>What is your ideal weight ?</source>
        <translation>Was ist Ihr Idealgewicht?</translation>
    </message>
    <message>
        <source>Gender :</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>male</source>
        <translation>männlich</translation>
    </message>
    <message>
        <source>female</source>
        <translation>weiblich</translation>
    </message>
    <message>
        <source>Your height ( cm ) :</source>
        <translation>Ihre Größe (cm):</translation>
    </message>
    <message>
        <source>151</source>
        <translation>151</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>The ideal weight</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>000.00 Kg</source>
        <translation>000.00 kg</translation>
    </message>
    <message>
        <source>Ideal weight</source>
        <translation>Idealgewicht</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid height</source>
        <extracomment>%1: the height as the user typed it</extracomment>
        <translation>„%1“ ist keine gültige Größe</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>&amp;Mehr</translation>
    </message>
    <message>
        <source>Your current weight against the ideal weight</source>
        <translation>Ihr aktuelles Gewicht im Vergleich zum Idealgewicht</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>   Pulsora                     *** by the Pulsora developers ***</source>
        <translation>   Pulsora                     *** von den Pulsora-Entwicklern ***</translation>
    </message>
    <message>
        <source>Please, fill out the fields below :</source>
        <translation>Bitte füllen Sie die Felder unten aus:</translation>
    </message>
    <message>
        <source>What is the risk ?</source>
        <translation>Risiko berechnen</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programm</translation>
    </message>
    <message>
        <source>&amp;Informations</source>
        <translation>&amp;Informationen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>For a &amp;well-done test</source>
        <translation>&amp;Hinweise zum Test</translation>
    </message>
    <message>
        <source>&amp;My ideal weight</source>
        <translation>&amp;Mein Idealgewicht</translation>
    </message>
    <message>
        <source>&amp;Reset fields</source>
        <translation>Felder &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Programs from the same author...</source>
        <translation>Weitere Programme des &amp;Autors...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über Pulsora...</translation>
    </message>
    <message>
        <source>Every answer is cleared.</source>
        <extracomment>Shown for a few seconds beside the button, and told to a screen reader, once Reset fields has cleared the questionnaire</extracomment>
        <translation>Alle Antworten sind gelöscht.</translation>
    </message>
    <message>
        <source>cmHg: 14 = 140 mmHg</source>
        <extracomment>Beside the blood pressure&apos;s list, whose items are in cmHg: what they stand for in mmHg</extracomment>
        <translation>cmHg: 14 = 140 mmHg</translation>
    </message>
</context>
<context>
    <name>TOtherSoftForm</name>
    <message>
        <source>Other Softwares . . .</source>
        <translation>Weitere Programme ...</translation>
    </message>
    <message>
        <source>Here are the softwares (Some are Sharewares, the others are Freewares) : </source>
        <translation>Hier sind unsere Programme (teils Shareware, teils Freeware):</translation>
    </message>
    <message>
        <source>Pulsora Notes : a small notepad that keeps your text as you type. (Freeware)</source>
        <translation>Pulsora Notes: ein kleiner Notizblock, der Ihren Text laufend speichert. (Freeware)</translation>
    </message>
    <message>
        <source>Pulsora Units : converts lengths, weights and temperatures.</source>
        <translation>Pulsora Units: rechnet Längen, Gewichte und Temperaturen um.</translation>
    </message>
    <message>
        <source>Pulsora Budget : keeps the accounts of a household month by month.</source>
        <translation>Pulsora Budget: führt Monat für Monat das Haushaltsbuch.</translation>
    </message>
    <message>
        <source>Pulsora Dice : rolls dice for board games.</source>
        <translation>Pulsora Dice: würfelt für Brettspiele.</translation>
    </message>
    <message>
        <source>Pulsora Agenda : a diary that reminds you of appointments, birthdays and visits to your doctor, and prints a week or a whole month on one page. (Shareware)</source>
        <translation>Pulsora Agenda: ein Kalender, der Sie an Termine, Geburtstage und Arztbesuche erinnert und eine Woche oder einen ganzen Monat auf einer Seite druckt. (Shareware)</translation>
    </message>
</context>
<context>
    <name>TVerdictForm</name>
    <message>
        <source>Result of the test...</source>
        <translation>Testergebnis ...</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktzahl</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <extracomment>The button that opens the details</extracomment>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>What a screen reader says of the score bar: %1 the score, %2 the most it can be</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Details (%n unanswered)</source>
        <extracomment>The button that opens the details, with the count of the questions left unanswered</extracomment>
        <translation>
            <numerusform>&amp;Details (%n unbeantwortet)</numerusform>
            <numerusform>&amp;Details (%n unbeantwortet)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TWellDoForm</name>
    <message>
        <source>For a better comprehension ...</source>
        <translation>Zum besseren Verständnis ...</translation>
    </message>
    <message>
        <source>This test enables you to establish your &quot; cardiovascular profile &quot; :</source>
        <translation>Mit diesem Test ermitteln Sie Ihr „Herz-Kreislauf-Profil“:</translation>
    </message>
    <message>
        <source>First, there are factors that you cannot modify: age, heredity... In the other side, the factors on which yourself and/or your doctor can act:  diet, weight, tobacco, exercise, blood pressure.</source>
        <translation>Manche Faktoren können Sie nicht ändern: Alter, familiäre Vorbelastung ... Bei anderen können Sie selbst und/oder Ihr Arzt etwas tun: Ernährung, Gewicht, Rauchen, Sport, Blutdruck.</translation>
    </message>
    <message>
        <source>NOTE about heredity field :</source>
        <translation>Familiäre Vorbelastung:</translation>
    </message>
    <message>
        <source>Heredity concerns only the parents, grand-parents, sisters and brothers having had an infarction or an attack. Do not take in consederation the distant parents.</source>
        <translation>Zur familiären Vorbelastung zählen nur Eltern, Großeltern und Geschwister, die einen Herzinfarkt oder Schlaganfall hatten, keine entfernten Verwandten.</translation>
    </message>
    <message>
        <source>It is up to you to count and decide.  Know that these estimations are only indicative but they are very revealing.</source>
        <translation>Zählen und entscheiden Sie selbst. Diese Einschätzungen sind nur Richtwerte, aber sehr aufschlussreich.</translation>
    </message>
    <message>
        <source>Remember that regular visits to your doctor is imperative.</source>
        <translation>Denken Sie daran: Regelmäßige Arztbesuche sind Pflicht.</translation>
    </message>
</context>
<context>
    <name>TextConversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>%1: the text as the user typed it</extracomment>
        <translation>„%1“ ist keine gültige Zahl</translation>
    </message>
</context>
<context>
    <name>TrialText</name>
    <message>
        <source>What if? Try other answers to the six questions you can act on. Your own answers stay as they are.</source>
        <translation>Was wäre, wenn? Probieren Sie andere Antworten auf die sechs Fragen, bei denen Sie etwas tun können. Ihre eigenen Antworten bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>not answered</source>
        <extracomment>The first entry of a trial list, for a question left unanswered in the questionnaire</extracomment>
        <translation>nicht beantwortet</translation>
    </message>
    <message>
        <source>Trial: %1 / %2 points (your answers: %3), band %4 of %5 (%6): %7</source>
        <extracomment>%1: the trial score, %2: the most any score can be, %3: the score of the user&apos;s own answers, %4: the trial score&apos;s band number, %5: how many bands, %6: the band&apos;s range (&quot;25 to 31&quot;), %7: the trial score&apos;s verdict</extracomment>
        <translation>Versuch: %1 / %2 Punkte (Ihre Antworten: %3), Bereich %4 von %5 (%6): %7</translation>
    </message>
    <message>
        <source>Trial: %1 / %2 points: %3</source>
        <extracomment>Told to a screen reader on each change of a trial answer: %1 the trial score, %2 the most any score can be, %3 its verdict</extracomment>
        <translation>Versuch: %1 / %2 Punkte: %3</translation>
    </message>
    <message>
        <source>Back to your answers: %1 / %2 points</source>
        <extracomment>Told to a screen reader when the trial lists are back at the user&apos;s answers: %1 the score of those answers, %2 the most any score can be</extracomment>
        <translation>Zurück zu Ihren Antworten: %1 / %2 Punkte</translation>
    </message>
    <message>
        <source>Trial: %1</source>
        <extracomment>%1: where the trial score lies, &quot;28 lies in band 4 of 6 (25 to 31).&quot;</extracomment>
        <translation>Versuch: %1</translation>
    </message>
</context>
<context>
    <name>Verdicts</name>
    <message>
        <source>the risks are very weak</source>
        <translation>Das Risiko ist sehr gering.</translation>
    </message>
    <message>
        <source>the risks are weak</source>
        <translation>Das Risiko ist gering.</translation>
    </message>
    <message>
        <source>the risks are real but still not very worrying</source>
        <translation>Das Risiko ist vorhanden, aber noch nicht bedenklich.</translation>
    </message>
    <message>
        <source>should pay attention to you. The risks are rather clear.</source>
        <translation>Achten Sie auf sich. Das Risiko ist recht deutlich.</translation>
    </message>
    <message>
        <source>the risks are great.</source>
        <translation>Das Risiko ist hoch.</translation>
    </message>
    <message>
        <source>the risks are very great.  See your doctor.</source>
        <translation>Das Risiko ist sehr hoch. Gehen Sie zu Ihrem Arzt.</translation>
    </message>
</context>
</TS>
