<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Une erreur inattendue s’est produite</translation>
    </message>
</context>
<context>
    <name>BodyWeight</name>
    <message>
        <source>underweight</source>
        <extracomment>A category of the body mass index: below 18.5</extracomment>
        <translation>insuffisance pondérale</translation>
    </message>
    <message>
        <source>healthy weight</source>
        <extracomment>A category of the body mass index: 18.5 to 24.9</extracomment>
        <translation>poids normal</translation>
    </message>
    <message>
        <source>overweight</source>
        <extracomment>A category of the body mass index: 25 to 29.9</extracomment>
        <translation>surpoids</translation>
    </message>
    <message>
        <source>obesity</source>
        <extracomment>A category of the body mass index: 30 and above</extracomment>
        <translation>obésité</translation>
    </message>
</context>
<context>
    <name>BreakdownText</name>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>At most</source>
        <extracomment>Column heading: the most points an answer to the question counts (the last question counts more when left unanswered)</extracomment>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Lowest score within reach by changing only those six answers: %1 / %2 points</source>
        <extracomment>%1: the lowest score the six answers can reach; %2: the most any score can be</extracomment>
        <translation>Score le plus bas possible en changeant seulement ces six réponses&#xa0;: %1 / %2 points</translation>
    </message>
    <message>
        <source>At that score: %1</source>
        <extracomment>%1: the verdict sentence of the lowest score within reach</extracomment>
        <translation>Résultat pour ce score&#xa0;: %1</translation>
    </message>
    <message>
        <source>Those six answers already count the fewest points they can.</source>
        <translation>Ces six réponses comptent déjà le moins de points possible.</translation>
    </message>
    <message>
        <source>The changes that would lower the score, largest first:</source>
        <translation>Ce qui ferait baisser le score, en commençant par le plus efficace&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>Incomplete: %n of the %1 questions not answered, each counted at its highest points.</source>
        <extracomment>%n: how many questions are not answered (never 0); %1: how many there are</extracomment>
        <translation>
            <numerusform>Incomplet&#xa0;: %n question sur %1 est sans réponse et compte pour ses points les plus élevés.</numerusform>
            <numerusform>Incomplet&#xa0;: %n questions sur %1 sont sans réponse, chacune comptée pour ses points les plus élevés.</numerusform>
        </translation>
    </message>
    <message>
        <source>No answer given to those six can count fewer points.</source>
        <extracomment>When no answer given to the last six questions can count fewer points, and some of them are not answered</extracomment>
        <translation>Aucune réponse donnée à ces six questions ne peut compter moins de points.</translation>
    </message>
    <message>
        <source>Answer these first: each counts its highest points until it is answered.</source>
        <extracomment>Heading of the questions left unanswered, before the savings</extracomment>
        <translation>À remplir d’abord&#xa0;: chaque question compte ses points les plus élevés tant qu’elle est sans réponse.</translation>
    </message>
    <message>
        <source>None of those six is answered yet.</source>
        <extracomment>When none of the last six questions is answered, in place of the savings</extracomment>
        <translation>Aucune de ces six questions n’a encore de réponse.</translation>
    </message>
    <message>
        <source>Where the score lies among the verdicts:</source>
        <extracomment>Heading of the drawn scale of the six verdict bands, with the score marked on it</extracomment>
        <translation>Où se situe le score parmi les résultats&#xa0;:</translation>
    </message>
    <message>
        <source>not answered: counted at %1; an answer counts at most %2</source>
        <extracomment>A question left unanswered that counts more than its worst answer: %1 the points it counts unanswered, %2 the most an answer counts</extracomment>
        <translation>sans réponse&#xa0;: compté pour %1&#xa0;; une réponse compte au plus %2</translation>
    </message>
    <message numerus="yes">
        <source>not answered: counted at %n point(s)</source>
        <extracomment>%n: the points a question left unanswered counts</extracomment>
        <translation>
            <numerusform>sans réponse&#xa0;: compté pour %n point</numerusform>
            <numerusform>sans réponse&#xa0;: compté pour %n points</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A row of the table as a screen reader reads it, for a question left unanswered that counts more than its worst answer: %1 the question, %2 &quot;not answered: counted at 8; an answer counts at most 6&quot;</extracomment>
        <translation>%1 — %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2; an answer counts at most %n point(s).</source>
        <extracomment>A row of the table as a screen reader reads it, for a question left unanswered: %1 the question, %2 &quot;not answered: counted at ... points&quot;, %n the most an answer counts</extracomment>
        <translation>
            <numerusform>%1 — %2&#xa0;; une réponse compte au plus %n point.</numerusform>
            <numerusform>%1 — %2&#xa0;; une réponse compte au plus %n points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %3 of %n point(s).</source>
        <extracomment>A row of the table as a screen reader reads it: %1 the question, %2 the answer, %3 the points it counts, %n the most it can count</extracomment>
        <translation>
            <numerusform>%1 — %2, %3 sur %n point.</numerusform>
            <numerusform>%1 — %2, %3 sur %n points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>What cannot be changed (the first three questions): %1 of %n point(s)</source>
        <extracomment>%1: the points of the first three questions; %n: the most they can count</extracomment>
        <translation>
            <numerusform>Ce qui ne peut pas changer (les trois premières questions)&#xa0;: %1 sur %n point</numerusform>
            <numerusform>Ce qui ne peut pas changer (les trois premières questions)&#xa0;: %1 sur %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>What you and your doctor can act on (the other six): %1 of %n point(s)</source>
        <extracomment>%1: the points of the other six questions; %n: the most they can count</extracomment>
        <translation>
            <numerusform>Ce sur quoi vous et votre médecin pouvez agir (les six autres)&#xa0;: %1 sur %n point</numerusform>
            <numerusform>Ce sur quoi vous et votre médecin pouvez agir (les six autres)&#xa0;: %1 sur %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. It assumes the best answer to each of the %n left unanswered.</source>
        <extracomment>%1: &quot;Lowest score within reach ...: N / 63 points&quot;; %n: how many of the six are unanswered (English says &quot;to the one left unanswered&quot; for 1)</extracomment>
        <translation>
            <numerusform>%1. Il suppose la meilleure réponse à la question restée sans réponse.</numerusform>
            <numerusform>%1. Il suppose la meilleure réponse à chacune des %n questions restées sans réponse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: &quot;%2&quot; would save %n point(s)</source>
        <extracomment>%1: a question; %2: its answer that counts the fewest points; %n: the points it would take off</extracomment>
        <translation>
            <numerusform>%1 — répondre «&#xa0;%2&#xa0;» enlèverait %n point</numerusform>
            <numerusform>%1 — répondre «&#xa0;%2&#xa0;» enlèverait %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: its lowest answer, &quot;%2&quot;, would count %n point(s) fewer</source>
        <extracomment>%1: a question left unanswered; %2: its answer that counts the fewest points; %n: how many points fewer that answer would count</extracomment>
        <translation>
            <numerusform>%1 — sa réponse la plus basse, «&#xa0;%2&#xa0;», compterait %n point de moins</numerusform>
            <numerusform>%1 — sa réponse la plus basse, «&#xa0;%2&#xa0;», compterait %n points de moins</numerusform>
        </translation>
    </message>
    <message>
        <source>The test&apos;s answers with the fewest points are not targets: a blood pressure or weight below the healthy range is a risk too. Ask your doctor.</source>
        <extracomment>Under the answers that would lower the score, and in the trial of other answers</extracomment>
        <translation>Les réponses qui comptent le moins de points ne sont pas des objectifs&#xa0;: une pression artérielle ou un poids en dessous des valeurs normales est aussi un risque. Parlez-en à votre médecin.</translation>
    </message>
    <message>
        <source>This test is for adults. With heart disease, a past stroke, diabetes or kidney disease, see your doctor rather than rely on it. It was not made for people over 70.</source>
        <extracomment>The age question&apos;s answers stop at &quot;from 61 to 70 years old&quot;</extracomment>
        <translation>Ce test s’adresse aux adultes. En cas de maladie cardiaque, d’antécédent d’accident vasculaire cérébral, de diabète ou de maladie rénale, consultez votre médecin plutôt que de vous y fier. Il n’a pas été conçu pour les plus de 70 ans.</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) of answer would lower the score.</source>
        <extracomment>In the summary of the details; %n: how many changes of answer would lower the score (English says &quot;One change&quot; for 1)</extracomment>
        <translation>
            <numerusform>Un changement de réponse ferait baisser le score.</numerusform>
            <numerusform>%n changements de réponse feraient baisser le score.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (the %2 counts &quot;%3&quot; at %4, as when not answered)</source>
        <extracomment>After a subtotal &quot;... of 41 points&quot;: %1 the subtotal, %2 that most, %3 a question that counts more unanswered than any answer to it, %4 the points it counts so</extracomment>
        <translation>%1 (les %2 comptent «&#xa0;%3&#xa0;» pour %4, comme sans réponse)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Self-assessment of cardiovascular risk.
Qt&apos;s own options, such as -style, -platform and -reverse, are accepted too.</source>
        <extracomment>The option names are Qt&apos;s and stay as they are.</extracomment>
        <translation>Autoévaluation du risque cardiovasculaire.
Les options propres à Qt, comme -style, -platform et -reverse, sont aussi acceptées.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et s’arrête.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Affiche la version du programme et s’arrête.</translation>
    </message>
</context>
<context>
    <name>DropDownList</name>
    <message>
        <source>not answered</source>
        <extracomment>What a screen reader says of a list whose question has no answer yet</extracomment>
        <translation>sans réponse</translation>
    </message>
</context>
<context>
    <name>LorentzDetails</name>
    <message>
        <source>Your current &amp;weight (kg):</source>
        <translation>Votre poids &amp;actuel (kg)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Use this answer</source>
        <translation>&amp;Utiliser cette réponse</translation>
    </message>
    <message>
        <source>A difference between two answers&apos; ranges counts with the higher one, and more than 32 kg with the last.</source>
        <extracomment>Said of the answers of the questionnaire&apos;s weight question, which leave gaps between their ranges (2.5 to 3 kg, 16 to 18 kg) and stop at 32 kg above the ideal weight</extracomment>
        <translation>Une différence entre les plages de deux réponses compte pour la plus élevée, et plus de 32 kg pour la dernière.</translation>
    </message>
    <message>
        <source>The questionnaire&apos;s weight answer is now: %1</source>
        <extracomment>Shown below the button, and told to a screen reader, once the button has set the questionnaire&apos;s weight question; %1: the answer, as the questionnaire&apos;s list shows it</extracomment>
        <translation>La réponse du questionnaire sur le poids est maintenant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Calculate your ideal weight first.</source>
        <translation>Calculez d’abord votre poids idéal.</translation>
    </message>
    <message>
        <source>Type your weight in kg, from %1 to %2.</source>
        <extracomment>%1 and %2: the lightest and the heaviest weight the window takes, in kg</extracomment>
        <translation>Saisissez votre poids en kg, de %1 à %2.</translation>
    </message>
    <message>
        <source>%1 to %2 kg</source>
        <extracomment>%1 and %2: the lightest and the heaviest healthy weight, in kg with one decimal</extracomment>
        <translation>%1 à %2 kg</translation>
    </message>
    <message>
        <source>Healthy weight for your height: %1</source>
        <extracomment>%1: the healthy weights, such as &quot;53.5 to 72.0 kg&quot;</extracomment>
        <translation>Poids normal pour votre taille&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 kg above the ideal weight</source>
        <extracomment>%1: the difference in kg</extracomment>
        <translation>%1 kg au-dessus du poids idéal</translation>
    </message>
    <message>
        <source>%1 kg below the ideal weight</source>
        <extracomment>%1: the difference in kg</extracomment>
        <translation>%1 kg en dessous du poids idéal</translation>
    </message>
    <message>
        <source>Exactly the ideal weight</source>
        <translation>Exactement le poids idéal</translation>
    </message>
    <message>
        <source>Body mass index: %1 (%2)</source>
        <extracomment>%1: the body mass index with one decimal; %2: its category, such as &quot;overweight&quot;</extracomment>
        <translation>Indice de masse corporelle&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Answer to the weight question: %1</source>
        <extracomment>%1: the answer to the questionnaire&apos;s weight question, as its list shows it</extracomment>
        <translation>Réponse à la question du poids&#xa0;: %1</translation>
    </message>
    <message>
        <source>A weight is compared for heights from %1 to %2 cm.</source>
        <extracomment>%1 and %2: the shortest and the tallest height a weight is compared for, in cm</extracomment>
        <translation>La comparaison se fait pour une taille de %1 à %2 cm.</translation>
    </message>
    <message>
        <source>%1. An index below %2 is a risk too: see a doctor about your weight.</source>
        <extracomment>%1: &quot;Body mass index: 15.8 (underweight)&quot;; %2: the lowest healthy index, 18.5</extracomment>
        <translation>%1. Un indice inférieur à %2 est aussi un risque&#xa0;: consultez un médecin au sujet de votre poids.</translation>
    </message>
    <message>
        <source>Reset fields cleared these figures: calculate your ideal weight again.</source>
        <extracomment>After Reset fields, while the window still shows the ideal weight worked out before</extracomment>
        <translation>«&#xa0;Tout effacer&#xa0;» a effacé ces chiffres&#xa0;: calculez de nouveau votre poids idéal.</translation>
    </message>
</context>
<context>
    <name>PdfReport</name>
    <message>
        <source>The report could not be saved as %1: %2</source>
        <extracomment>%1: the file&apos;s path as the user chose it; %2: why it failed, as the system says it</extracomment>
        <translation>Le rapport n’a pas pu être enregistré sous %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <extracomment>Why the report could not be saved, after &quot;The report could not be saved as ...:&quot;</extracomment>
        <translation>la page n’a pas pu être générée</translation>
    </message>
    <message>
        <source>Pulsora report</source>
        <extracomment>The report&apos;s title in its file&apos;s properties, shown by PDF readers, and the name of the print job</extracomment>
        <translation>Rapport Pulsora</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>the page could not be drawn</source>
        <extracomment>Why a print to a file failed, after &quot;The report could not be printed to ...:&quot;</extracomment>
        <translation>la page n’a pas pu être générée</translation>
    </message>
    <message>
        <source>the printing system failed</source>
        <extracomment>Why a print to a file failed, after &quot;The report could not be printed to ...:&quot;</extracomment>
        <translation>le système d’impression a échoué</translation>
    </message>
</context>
<context>
    <name>PrintFile</name>
    <message>
        <source>the file was not written whole; the disk may be full</source>
        <extracomment>Why a print to a file failed, after &quot;The report could not be printed to ...:&quot;</extracomment>
        <translation>le fichier n’a pas été écrit en entier&#xa0;; le disque est peut-être plein</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available: %1</source>
        <extracomment>%1: why the print module could not be loaded, as the system says it (in English)</extracomment>
        <translation>L’impression n’est pas disponible&#xa0;: %1</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer refused the page</source>
        <translation>Le rapport n’a pas pu être imprimé&#xa0;: l’imprimante a refusé la page</translation>
    </message>
    <message>
        <source>The report could not be printed to %1: %2</source>
        <extracomment>%1: the file&apos;s path as the user chose it; %2: why it failed</extracomment>
        <translation>Le rapport n’a pas pu être imprimé dans le fichier %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Questionnaire</name>
    <message>
        <source>woman below 40 years</source>
        <translation>femme de moins de 40 ans</translation>
    </message>
    <message>
        <source>woman from 40 to 50 years</source>
        <translation>femme de 40 à 50 ans</translation>
    </message>
    <message>
        <source>woman above 50 years</source>
        <translation>femme de plus de 50 ans</translation>
    </message>
    <message>
        <source>man</source>
        <translation>homme</translation>
    </message>
    <message>
        <source>squat man</source>
        <translation>homme trapu</translation>
    </message>
    <message>
        <source>squat man and bald person</source>
        <translation>homme trapu et chauve</translation>
    </message>
    <message>
        <source>from 10 to 20 years old</source>
        <translation>de 10 à 20 ans</translation>
    </message>
    <message>
        <source>from 21 to 30 years old</source>
        <translation>de 21 à 30 ans</translation>
    </message>
    <message>
        <source>from 31 to 40 years old</source>
        <translation>de 31 à 40 ans</translation>
    </message>
    <message>
        <source>from 41 to 50 years old</source>
        <translation>de 41 à 50 ans</translation>
    </message>
    <message>
        <source>from 51 to 60 years old</source>
        <translation>de 51 à 60 ans</translation>
    </message>
    <message>
        <source>from 61 to 70 years old</source>
        <translation>de 61 à 70 ans</translation>
    </message>
    <message>
        <source>no known cardiac heredity</source>
        <translation>aucun antécédent cardiovasculaire familial connu</translation>
    </message>
    <message>
        <source>one parent with a cardiovascular disease with more than 60 years</source>
        <translation>un proche ayant eu une maladie cardiovasculaire après 60 ans</translation>
    </message>
    <message>
        <source>two parents having had a cardiovascular disease with more than 60 years</source>
        <translation>deux proches ayant eu une maladie cardiovasculaire après 60 ans</translation>
    </message>
    <message>
        <source>one parent having had a cardiovascular disease with less than 60 years</source>
        <translation>un proche ayant eu une maladie cardiovasculaire avant 60 ans</translation>
    </message>
    <message>
        <source>two parents having had a cardiovascular disease below 60 years</source>
        <translation>deux proches ayant eu une maladie cardiovasculaire avant 60 ans</translation>
    </message>
    <message>
        <source>three parents having had a cardiovascular disease below 60 years</source>
        <translation>trois proches ayant eu une maladie cardiovasculaire avant 60 ans</translation>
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
        <translation>20 ou plus</translation>
    </message>
    <message>
        <source>not smoker</source>
        <translation>non-fumeur</translation>
    </message>
    <message>
        <source>cigar and/or pipe</source>
        <translation>cigare et/ou pipe</translation>
    </message>
    <message>
        <source>10 cigarettes at least per day</source>
        <translation>au moins 10 cigarettes par jour</translation>
    </message>
    <message>
        <source>20 cigarettes per day</source>
        <translation>20 cigarettes par jour</translation>
    </message>
    <message>
        <source>30 cigarettes per day</source>
        <translation>30 cigarettes par jour</translation>
    </message>
    <message>
        <source>40 cigarettes per day and more</source>
        <translation>40 cigarettes par jour ou plus</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>mode practically without butter neither oil neither eggs</source>
        <translation>cuisine presque sans beurre, ni huile, ni œufs</translation>
    </message>
    <message>
        <source>mode of grills and vegetables, with few eggs and fat content</source>
        <translation>grillades et légumes, avec peu d’œufs et de matières grasses</translation>
    </message>
    <message>
        <source>normal mode with eggs but without crackling nor sauces</source>
        <translation>cuisine normale avec des œufs, mais sans fritures ni sauces</translation>
    </message>
    <message>
        <source>normal mode with some cracklings and sauces</source>
        <translation>cuisine normale avec quelques fritures et sauces</translation>
    </message>
    <message>
        <source>rich mode with rather often sauces, cracklings, pastry makings etc</source>
        <translation>cuisine riche&#xa0;: assez souvent sauces, fritures, pâtisseries, etc.</translation>
    </message>
    <message>
        <source>gastronomical mode with sauce abundance, cracklings, pastry makings</source>
        <translation>cuisine gastronomique&#xa0;: sauces en abondance, fritures, pâtisseries</translation>
    </message>
    <message>
        <source>less than 2.5 kg below the ideal weight</source>
        <translation>plus de 2,5 kg en dessous du poids idéal</translation>
    </message>
    <message>
        <source>less than 2.5 kg to more than 2,5 kg compared to the normal weight</source>
        <translation>de 2,5 kg en dessous à 2,5 kg au-dessus du poids idéal</translation>
    </message>
    <message>
        <source>3 to 10 kg above the normal weight</source>
        <translation>de 3 à 10 kg au-dessus du poids idéal</translation>
    </message>
    <message>
        <source>10 to 16 kg above the normal weight</source>
        <translation>de 10 à 16 kg au-dessus du poids idéal</translation>
    </message>
    <message>
        <source>18 to 25 kg above the normal weight</source>
        <translation>de 18 à 25 kg au-dessus du poids idéal</translation>
    </message>
    <message>
        <source>25 to 32 kg above the normal weight</source>
        <translation>de 25 à 32 kg au-dessus du poids idéal</translation>
    </message>
    <message>
        <source>active work and intensive exercises</source>
        <translation>travail actif et exercice intense</translation>
    </message>
    <message>
        <source>active work and moderate exercises</source>
        <translation>travail actif et exercice modéré</translation>
    </message>
    <message>
        <source>sedentary work and moderate exercises</source>
        <translation>travail sédentaire et exercice modéré</translation>
    </message>
    <message>
        <source>sedentary work and few exercises</source>
        <translation>travail sédentaire et peu d’exercice</translation>
    </message>
    <message>
        <source>miss total exercises</source>
        <translation>aucun exercice</translation>
    </message>
    <message>
        <source>General informations about you</source>
        <translation>Informations générales sur vous</translation>
    </message>
    <message>
        <source>Your age ?</source>
        <translation>Votre âge&#xa0;?</translation>
    </message>
    <message>
        <source>Heredity</source>
        <translation>Antécédents</translation>
    </message>
    <message>
        <source>Blood pressure ( systolic )</source>
        <translation>Pression artérielle systolique</translation>
    </message>
    <message>
        <source>Tobacco</source>
        <translation>Tabac</translation>
    </message>
    <message>
        <source>do you aspire the smoke of your cigarette or do smoke it until the end?</source>
        <translation>Inhalez-vous la fumée, ou fumez-vous la cigarette jusqu’au bout&#xa0;?</translation>
    </message>
    <message>
        <source>Food &amp; fat content</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Your weight ?</source>
        <translation>Votre poids&#xa0;?</translation>
    </message>
    <message>
        <source>Work &amp; sport</source>
        <translation>Travail et sport</translation>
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
        <translation>20 cmHg ou plus (200 mmHg ou plus)</translation>
    </message>
    <message>
        <source>In centimetres of mercury (cmHg): 14 stands for 140 mmHg.</source>
        <translation>En centimètres de mercure (cmHg)&#xa0;: 14 signifie 140 mmHg.</translation>
    </message>
</context>
<context>
    <name>ReportFonts</name>
    <message>
        <source>no font is installed that can draw its text</source>
        <extracomment>Why the report could not be saved or drawn: every letter would be a black box</extracomment>
        <translation>aucune police installée ne peut en dessiner le texte</translation>
    </message>
    <message>
        <source>no font is installed that can draw the characters %1</source>
        <extracomment>%1: the characters no font can draw, side by side</extracomment>
        <translation>aucune police installée ne peut dessiner les caractères %1</translation>
    </message>
    <message>
        <source>The report could not be drawn: %1</source>
        <extracomment>%1: why, after &quot;The report could not be drawn:&quot;</extracomment>
        <translation>Le rapport n’a pas pu être généré&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ReportPage</name>
    <message>
        <source>Self-assessment of cardiovascular risk</source>
        <extracomment>The report&apos;s subtitle, under the program&apos;s name</extracomment>
        <translation>Autoévaluation du risque cardiovasculaire</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <extracomment>%1: the day the report was made, in the locale&apos;s long date format</extracomment>
        <translation>Date&#xa0;: %1</translation>
    </message>
    <message>
        <source>This score is only an indicative estimate, not a diagnosis. Whatever it says, regular visits to your doctor matter.</source>
        <translation>Ce score n’est qu’une estimation indicative, pas un diagnostic. Quel que soit le résultat, il est important de voir régulièrement votre médecin.</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <extracomment>%1: the name the user typed for the report, as typed</extracomment>
        <translation>Nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>Pulsora %1</source>
        <extracomment>The report&apos;s footer. %1: the program&apos;s version</extracomment>
        <translation>Pulsora %1</translation>
    </message>
    <message>
        <source>Height: %1 cm. Ideal weight by the Lorentz formula: %2 kg.</source>
        <extracomment>%1: the height in cm, %2: the ideal weight for it in kg</extracomment>
        <translation>Taille&#xa0;: %1 cm. Poids idéal selon la formule de Lorentz&#xa0;: %2 kg.</translation>
    </message>
    <message>
        <source>Current weight: %1 kg. Body mass index: %2 (%3).</source>
        <extracomment>%1: the weight in kg, %2: the body mass index, %3: its category (&quot;overweight&quot;)</extracomment>
        <translation>Poids actuel&#xa0;: %1 kg. Indice de masse corporelle&#xa0;: %2 (%3).</translation>
    </message>
    <message>
        <source>A healthy body mass index, %1 to %2, is a weight of %3 to %4 kg at this height.</source>
        <extracomment>%1 and %2: the lowest and highest healthy body mass index; %3 and %4: the weights in kg they give for this height</extracomment>
        <translation>Un indice de masse corporelle normal, de %1 à %2, correspond à un poids de %3 à %4 kg pour cette taille.</translation>
    </message>
    <message>
        <source>Weight</source>
        <extracomment>The heading of the weight figures on the report</extracomment>
        <translation>Poids</translation>
    </message>
</context>
<context>
    <name>ReportStatus</name>
    <message>
        <source>Saved to %1</source>
        <extracomment>The status line after the report was saved; %1: where, the path shortened</extracomment>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <extracomment>The status line after the report was printed to a file; %1: which, the path shortened</extracomment>
        <translation>Imprimé dans %1</translation>
    </message>
    <message>
        <source>Sent to the printer</source>
        <extracomment>The status line after the report went to the printer</extracomment>
        <translation>Envoyé à l’imprimante</translation>
    </message>
    <message>
        <source>Saved to %1 (now yours alone)</source>
        <extracomment>The status line after the report was saved over a file others could read or write, which the report no longer lets them; %1: where, the path shortened</extracomment>
        <translation>Enregistré dans %1 (désormais à vous seul)</translation>
    </message>
    <message>
        <source>Printed to %1 (now yours alone)</source>
        <extracomment>The status line after the report was printed over a file others could read or write, which the report no longer lets them; %1: which, the path shortened</extracomment>
        <translation>Imprimé dans %1 (désormais à vous seul)</translation>
    </message>
</context>
<context>
    <name>ResultDetails</name>
    <message>
        <source>Where the points come from</source>
        <translation>D’où viennent les points</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Enregistrer le rapport en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Where the points come from</source>
        <translation>D’&amp;où viennent les points</translation>
    </message>
    <message>
        <source>&amp;The score in context</source>
        <translation>Le score en &amp;contexte</translation>
    </message>
    <message>
        <source>Score scale</source>
        <translation>Échelle du score</translation>
    </message>
    <message>
        <source>&amp;Back to my answers</source>
        <translation>&amp;Revenir à mes réponses</translation>
    </message>
    <message>
        <source>&amp;Name on the report:</source>
        <translation>&amp;Nom sur le rapport&#xa0;:</translation>
    </message>
    <message>
        <source>The name cannot be written on the report: %1</source>
        <extracomment>%1: why, as &quot;no font is installed that can draw the characters 李&quot;</extracomment>
        <translation>Le nom ne peut pas être écrit sur le rapport&#xa0;: %1</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard (%1)</source>
        <extracomment>The Copy button&apos;s tooltip; %1: its shortcut, as &quot;Ctrl+C&quot;</extracomment>
        <translation>Copier le résultat dans le presse-papiers (%1)</translation>
    </message>
    <message>
        <source>The result is copied to the clipboard.</source>
        <extracomment>On the details&apos; status line once Copy (or Ctrl+C) has put the result on the clipboard</extracomment>
        <translation>Le résultat est copié dans le presse-papiers.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>it is not a file</source>
        <extracomment>Why a report&apos;s file was not written, after &quot;The report could not be saved as ...:&quot; or &quot;The report could not be printed to ...:&quot;</extracomment>
        <translation>ce n’est pas un fichier</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>You have scored %1 / %2 points</source>
        <translation>Votre score&#xa0;: %1 / %2 points</translation>
    </message>
</context>
<context>
    <name>ScoreScale</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>the lowest and the highest score of a verdict band</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 lies in band %2 of %3 (%4).</source>
        <extracomment>%1: the score, %2: its band&apos;s number, %3: how many bands, %4: the band&apos;s range</extracomment>
        <translation>%1 se situe dans la tranche %2 sur %3 (%4).</translation>
    </message>
    <message>
        <source>Band %1, %2: %3</source>
        <extracomment>%1: the band&apos;s number, %2: its range of scores, %3: its verdict</extracomment>
        <translation>Tranche %1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The score is an indicative total of points, not a probability of a heart attack or a stroke. It does not take cholesterol, diabetes or a measured blood sugar into account. Only a doctor can give a clinical estimate of your risk.</source>
        <translation>Le score est un total indicatif de points, pas une probabilité d’infarctus ou d’accident vasculaire cérébral. Il ne tient compte ni du cholestérol, ni du diabète, ni d’une glycémie mesurée. Seul un médecin peut donner une estimation clinique de votre risque.</translation>
    </message>
    <message>
        <source>trial: %1</source>
        <extracomment>the trial score under its marker on the scale</extracomment>
        <translation>essai&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>Info...</source>
        <translation>Infos...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pulsora %1 © 2026 the Pulsora developers. Visit our web site for other programs, news and updates:</source>
        <extracomment>%1 is the program&apos;s version, as 1.0.0.</extracomment>
        <translation>Pulsora %1 © 2026 les développeurs de&#xa0;Pulsora. Nos autres programmes, nouveautés et mises à jour sur notre site&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TIntroForm</name>
    <message>
        <source>Pulsora, a cardiovascular risk self-test. © 2026</source>
        <translation>Pulsora, test du risque cardiovasculaire. © 2026</translation>
    </message>
    <message>
        <source>Written by the Pulsora developers</source>
        <translation>Écrit par les développeurs de Pulsora</translation>
    </message>
</context>
<context>
    <name>TLorentzForm</name>
    <message>
        <source>What is your ideal weight ?</source>
        <translation>Quel est votre poids idéal&#xa0;?</translation>
    </message>
    <message>
        <source>Gender :</source>
        <translation>Sexe&#xa0;:</translation>
    </message>
    <message>
        <source>male</source>
        <translation>homme</translation>
    </message>
    <message>
        <source>female</source>
        <translation>femme</translation>
    </message>
    <message>
        <source>Your height ( cm ) :</source>
        <translation>Votre taille (cm)&#xa0;:</translation>
    </message>
    <message>
        <source>151</source>
        <translation>151</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>The ideal weight</source>
        <translation>Le poids idéal</translation>
    </message>
    <message>
        <source>000.00 Kg</source>
        <translation>000.00 kg</translation>
    </message>
    <message>
        <source>Ideal weight</source>
        <translation>Poids idéal</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid height</source>
        <extracomment>%1: the height as the user typed it</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas une taille valide</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>&amp;Plus</translation>
    </message>
    <message>
        <source>Your current weight against the ideal weight</source>
        <translation>Votre poids actuel comparé au poids idéal</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>   Pulsora                     *** by the Pulsora developers ***</source>
        <translation>   Pulsora                     *** par les développeurs de Pulsora ***</translation>
    </message>
    <message>
        <source>Please, fill out the fields below :</source>
        <translation>Remplissez les champs ci-dessous&#xa0;:</translation>
    </message>
    <message>
        <source>What is the risk ?</source>
        <translation>Évaluer le risque</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programme</translation>
    </message>
    <message>
        <source>&amp;Informations</source>
        <translation>&amp;Informations</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>For a &amp;well-done test</source>
        <translation>Pour &amp;bien remplir le test</translation>
    </message>
    <message>
        <source>&amp;My ideal weight</source>
        <translation>&amp;Mon poids idéal</translation>
    </message>
    <message>
        <source>&amp;Reset fields</source>
        <translation>Tout &amp;effacer</translation>
    </message>
    <message>
        <source>&amp;Programs from the same author...</source>
        <translation>&amp;Autres programmes du même auteur...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À pr&amp;opos...</translation>
    </message>
    <message>
        <source>Every answer is cleared.</source>
        <extracomment>Shown for a few seconds beside the button, and told to a screen reader, once Reset fields has cleared the questionnaire</extracomment>
        <translation>Toutes les réponses sont effacées.</translation>
    </message>
    <message>
        <source>cmHg: 14 = 140 mmHg</source>
        <extracomment>Beside the blood pressure&apos;s list, whose items are in cmHg: what they stand for in mmHg</extracomment>
        <translation>cmHg&#xa0;: 14 = 140 mmHg</translation>
    </message>
</context>
<context>
    <name>TOtherSoftForm</name>
    <message>
        <source>Other Softwares . . .</source>
        <translation>Autres logiciels...</translation>
    </message>
    <message>
        <source>Here are the softwares (Some are Sharewares, the others are Freewares) : </source>
        <translation>Voici nos logiciels (certains en shareware, les autres gratuits)&#xa0;:</translation>
    </message>
    <message>
        <source>Pulsora Notes : a small notepad that keeps your text as you type. (Freeware)</source>
        <translation>Pulsora Notes&#xa0;: un petit bloc-notes qui garde votre texte au fil de la frappe. (Gratuit)</translation>
    </message>
    <message>
        <source>Pulsora Units : converts lengths, weights and temperatures.</source>
        <translation>Pulsora Units&#xa0;: convertit les longueurs, les poids et les températures.</translation>
    </message>
    <message>
        <source>Pulsora Budget : keeps the accounts of a household month by month.</source>
        <translation>Pulsora Budget&#xa0;: tient les comptes du foyer mois par mois.</translation>
    </message>
    <message>
        <source>Pulsora Dice : rolls dice for board games.</source>
        <translation>Pulsora Dice&#xa0;: des dés pour les jeux de société.</translation>
    </message>
    <message>
        <source>Pulsora Agenda : a diary that reminds you of appointments, birthdays and visits to your doctor, and prints a week or a whole month on one page. (Shareware)</source>
        <translation>Pulsora Agenda&#xa0;: un agenda qui vous rappelle vos rendez-vous, les anniversaires et les visites chez votre médecin, et imprime une semaine ou un mois entier sur une page. (Shareware)</translation>
    </message>
</context>
<context>
    <name>TVerdictForm</name>
    <message>
        <source>Result of the test...</source>
        <translation>Résultat du test...</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <extracomment>The button that opens the details</extracomment>
        <translation>&amp;Détails</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>What a screen reader says of the score bar: %1 the score, %2 the most it can be</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Details (%n unanswered)</source>
        <extracomment>The button that opens the details, with the count of the questions left unanswered</extracomment>
        <translation>
            <numerusform>&amp;Détails (%n sans réponse)</numerusform>
            <numerusform>&amp;Détails (%n sans réponse)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TWellDoForm</name>
    <message>
        <source>For a better comprehension ...</source>
        <translation>Pour mieux comprendre...</translation>
    </message>
    <message>
        <source>This test enables you to establish your &quot; cardiovascular profile &quot; :</source>
        <translation>Ce test vous permet d’établir votre «&#xa0;profil cardiovasculaire&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>First, there are factors that you cannot modify: age, heredity... In the other side, the factors on which yourself and/or your doctor can act:  diet, weight, tobacco, exercise, blood pressure.</source>
        <translation>D’un côté, ce que vous ne pouvez pas changer&#xa0;: l’âge, les antécédents familiaux... De l’autre, ce sur quoi vous et votre médecin pouvez agir&#xa0;: alimentation, poids, tabac, exercice, pression artérielle.</translation>
    </message>
    <message>
        <source>NOTE about heredity field :</source>
        <translation>Antécédents familiaux&#xa0;:</translation>
    </message>
    <message>
        <source>Heredity concerns only the parents, grand-parents, sisters and brothers having had an infarction or an attack. Do not take in consederation the distant parents.</source>
        <translation>Les antécédents familiaux ne concernent que les parents, grands-parents, frères et sœurs ayant eu un infarctus ou un accident vasculaire cérébral. Ne tenez pas compte de la famille éloignée.</translation>
    </message>
    <message>
        <source>It is up to you to count and decide.  Know that these estimations are only indicative but they are very revealing.</source>
        <translation>C’est à vous de compter et de décider. Sachez que ces estimations ne sont qu’indicatives, mais très révélatrices.</translation>
    </message>
    <message>
        <source>Remember that regular visits to your doctor is imperative.</source>
        <translation>Voir régulièrement votre médecin reste indispensable.</translation>
    </message>
</context>
<context>
    <name>TextConversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>%1: the text as the user typed it</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre valide</translation>
    </message>
</context>
<context>
    <name>TrialText</name>
    <message>
        <source>What if? Try other answers to the six questions you can act on. Your own answers stay as they are.</source>
        <translation>Et si&#xa0;? Essayez d’autres réponses aux six questions sur lesquelles vous pouvez agir. Vos propres réponses restent telles quelles.</translation>
    </message>
    <message>
        <source>not answered</source>
        <extracomment>The first entry of a trial list, for a question left unanswered in the questionnaire</extracomment>
        <translation>sans réponse</translation>
    </message>
    <message>
        <source>Trial: %1 / %2 points (your answers: %3), band %4 of %5 (%6): %7</source>
        <extracomment>%1: the trial score, %2: the most any score can be, %3: the score of the user&apos;s own answers, %4: the trial score&apos;s band number, %5: how many bands, %6: the band&apos;s range (&quot;25 to 31&quot;), %7: the trial score&apos;s verdict</extracomment>
        <translation>Essai&#xa0;: %1 / %2 points (vos réponses&#xa0;: %3), tranche %4 sur %5 (%6)&#xa0;: %7</translation>
    </message>
    <message>
        <source>Trial: %1 / %2 points: %3</source>
        <extracomment>Told to a screen reader on each change of a trial answer: %1 the trial score, %2 the most any score can be, %3 its verdict</extracomment>
        <translation>Essai&#xa0;: %1 / %2 points&#xa0;: %3</translation>
    </message>
    <message>
        <source>Back to your answers: %1 / %2 points</source>
        <extracomment>Told to a screen reader when the trial lists are back at the user&apos;s answers: %1 the score of those answers, %2 the most any score can be</extracomment>
        <translation>Retour à vos réponses&#xa0;: %1 / %2 points</translation>
    </message>
    <message>
        <source>Trial: %1</source>
        <extracomment>%1: where the trial score lies, &quot;28 lies in band 4 of 6 (25 to 31).&quot;</extracomment>
        <translation>Essai&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Verdicts</name>
    <message>
        <source>the risks are very weak</source>
        <translation>Les risques sont très faibles.</translation>
    </message>
    <message>
        <source>the risks are weak</source>
        <translation>Les risques sont faibles.</translation>
    </message>
    <message>
        <source>the risks are real but still not very worrying</source>
        <translation>Les risques sont réels, mais encore peu inquiétants.</translation>
    </message>
    <message>
        <source>should pay attention to you. The risks are rather clear.</source>
        <translation>Prenez soin de vous&#xa0;: les risques sont assez marqués.</translation>
    </message>
    <message>
        <source>the risks are great.</source>
        <translation>Les risques sont élevés.</translation>
    </message>
    <message>
        <source>the risks are very great.  See your doctor.</source>
        <translation>Les risques sont très élevés. Consultez votre médecin.</translation>
    </message>
</context>
</TS>
