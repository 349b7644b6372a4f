<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BreakdownText</name>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not answered: counted at 1 point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not answered: counted at %1 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2. Points: %3 of %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What cannot be changed (the first three questions): %1 of %2 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you and your doctor can act on (the other six): %1 of %2 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest score within reach by changing only those six answers: %1 / %2 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At that score: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Those six answers already count the fewest points they can.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes that would lower the score, largest first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; would save 1 point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; would save %3 points</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfReport</name>
    <message>
        <source>The report could not be saved as %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulsora: cardiovascular risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be printed: the printer refused the page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Questionnaire</name>
    <message>
        <source>woman below 40 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>woman from 40 to 50 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>woman above 50 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>squat man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>squat man and bald person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from 10 to 20 years old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from 21 to 30 years old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from 31 to 40 years old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from 41 to 50 years old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from 51 to 60 years old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from 61 to 70 years old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no known cardiac heredity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one parent with a cardiovascular disease with more than 60 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two parents having had a cardiovascular disease with more than 60 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one parent having had a cardiovascular disease with less than 60 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two parents having had a cardiovascular disease below 60 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three parents having had a cardiovascular disease below 60 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not smoker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cigar and/or pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 cigarettes at least per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 cigarettes per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 cigarettes per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 cigarettes per day and more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mode practically without butter neither oil neither eggs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mode of grills and vegetables, with few eggs and fat content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal mode with eggs but without crackling nor sauces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal mode with some cracklings and sauces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rich mode with rather often sauces, cracklings, pastry makings etc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gastronomical mode with sauce abundance, cracklings, pastry makings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>less than 2.5 kg below the ideal weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>less than 2.5 kg to more than 2,5 kg compared to the normal weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 to 10 kg above the normal weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 to 16 kg above the normal weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18 to 25 kg above the normal weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25 to 32 kg above the normal weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>active work and intensive exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>active work and moderate exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sedentary work and moderate exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sedentary work and few exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>miss total exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General informations about you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your age ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heredity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blood pressure ( systolic )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tobacco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do you aspire the smoke of your cigarette or do smoke it until the end?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food &amp; fat content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your weight ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work &amp; sport</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportPage</name>
    <message>
        <source>Self-assessment of cardiovascular risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This score is only an indicative estimate, not a diagnosis. Whatever it says, regular visits to your doctor matter.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultDetails</name>
    <message>
        <source>Where the points come from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulsora report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>You have scored %1 / %2 points</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulsora © 2026 the Pulsora developers. Visit our web site for other programs, news and updates:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TIntroForm</name>
    <message>
        <source>Pulsora, a cardiovascular risk self-test. © 2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written by the Pulsora developers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLorentzForm</name>
    <message>
        <source>What is your ideal weight ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your height ( cm ) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>151</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ideal weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>000.00 Kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideal weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid height</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>   Pulsora                     *** by the Pulsora developers ***</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, fill out the fields below :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the risk ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Informations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a &amp;well-done test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;My ideal weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Programs from the same author...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOtherSoftForm</name>
    <message>
        <source>Other Softwares . . .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here are the softwares (Some are Sharewares, the others are Freewares) : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulsora Notes : a small notepad that keeps your text as you type. (Freeware)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulsora Units : converts lengths, weights and temperatures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulsora Budget : keeps the accounts of a household month by month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulsora Dice : rolls dice for board games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulsora Agenda : a diary that reminds you of appointments, birthdays and visits to your doctor, and prints a week or a whole month on one page. (Shareware)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVerdictForm</name>
    <message>
        <source>Result of the test...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Details (%1 unanswered)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWellDoForm</name>
    <message>
        <source>For a better comprehension ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This test enables you to establish your &quot; cardiovascular profile &quot; :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First, there are factors that you cannot modify: age, heredity... In the other side, the factors on which yourself and/or your doctor can act:  diet, weight, tobacco, exercise, blood pressure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTE about heredity field :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heredity concerns only the parents, grand-parents, sisters and brothers having had an infarction or an attack. Do not take in consederation the distant parents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is up to you to count and decide.  Know that these estimations are only indicative but they are very revealing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember that regular visits to your doctor is imperative.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextConversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Verdicts</name>
    <message>
        <source>the risks are very weak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the risks are weak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the risks are real but still not very worrying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>should pay attention to you. The risks are rather clear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the risks are great.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the risks are very great.  See your doctor.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
