<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BreakdownText</name>
    <message numerus="yes">
        <source>not answered: counted at %n point(s)</source>
        <extracomment>%n: the points a question left unanswered counts</extracomment>
        <translation>
            <numerusform>not answered: counted at %n point</numerusform>
            <numerusform>not answered: counted at %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2; an answer counts at most %n point(s).</source>
        <extracomment>A row of the table as a screen reader reads it, for a question left unanswered: %1 the question, %2 &quot;not answered: counted at ... points&quot;, %n the most an answer counts</extracomment>
        <translation>
            <numerusform>%1: %2; an answer counts at most %n point.</numerusform>
            <numerusform>%1: %2; an answer counts at most %n points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %3 of %n point(s).</source>
        <extracomment>A row of the table as a screen reader reads it: %1 the question, %2 the answer, %3 the points it counts, %n the most it can count</extracomment>
        <translation>
            <numerusform>%1: %2, %3 of %n point.</numerusform>
            <numerusform>%1: %2, %3 of %n points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Incomplete: %n of the %1 questions not answered, each counted at its highest points.</source>
        <extracomment>%n: how many questions are not answered (never 0); %1: how many there are</extracomment>
        <translation>
            <numerusform>Incomplete: %n of the %1 questions not answered, each counted at its highest points.</numerusform>
            <numerusform>Incomplete: %n of the %1 questions not answered, each counted at its highest points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>What cannot be changed (the first three questions): %1 of %n point(s)</source>
        <extracomment>%1: the points of the first three questions; %n: the most they can count</extracomment>
        <translation>
            <numerusform>What cannot be changed (the first three questions): %1 of %n point</numerusform>
            <numerusform>What cannot be changed (the first three questions): %1 of %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>What you and your doctor can act on (the other six): %1 of %n point(s)</source>
        <extracomment>%1: the points of the other six questions; %n: the most they can count</extracomment>
        <translation>
            <numerusform>What you and your doctor can act on (the other six): %1 of %n point</numerusform>
            <numerusform>What you and your doctor can act on (the other six): %1 of %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. It assumes the best answer to each of the %n left unanswered.</source>
        <extracomment>%1: &quot;Lowest score within reach ...: N / 63 points&quot;; %n: how many of the six are unanswered (English says &quot;to the one left unanswered&quot; for 1)</extracomment>
        <translation>
            <numerusform>%1. It assumes the best answer to the one left unanswered.</numerusform>
            <numerusform>%1. It assumes the best answer to each of the %n left unanswered.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: &quot;%2&quot; would save %n point(s)</source>
        <extracomment>%1: a question; %2: its answer that counts the fewest points; %n: the points it would take off</extracomment>
        <translation>
            <numerusform>%1: &quot;%2&quot; would save %n point</numerusform>
            <numerusform>%1: &quot;%2&quot; would save %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: its lowest answer, &quot;%2&quot;, would count %n point(s) fewer</source>
        <extracomment>%1: a question left unanswered; %2: its answer that counts the fewest points; %n: how many points fewer that answer would count</extracomment>
        <translation>
            <numerusform>%1: its lowest answer, &quot;%2&quot;, would count %n point fewer</numerusform>
            <numerusform>%1: its lowest answer, &quot;%2&quot;, would count %n points fewer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) of answer would lower the score.</source>
        <extracomment>In the summary of the details; %n: how many changes of answer would lower the score (English says &quot;One change&quot; for 1)</extracomment>
        <translation>
            <numerusform>One change of answer would lower the score.</numerusform>
            <numerusform>%n changes of answer would lower the score.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TVerdictForm</name>
    <message numerus="yes">
        <source>&amp;Details (%n unanswered)</source>
        <extracomment>The button that opens the details, with the count of the questions left unanswered</extracomment>
        <translation>
            <numerusform>&amp;Details (%n unanswered)</numerusform>
            <numerusform>&amp;Details (%n unanswered)</numerusform>
        </translation>
    </message>
</context>
</TS>
