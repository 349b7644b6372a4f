#include "text/LinkAddress.h"

#include <QTest>

class TestLinkAddress : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldKeepTheCaptionsOwnCase();
    void shouldOpenOnlyWhatTheRulePromises_data();
    void shouldOpenOnlyWhatTheRulePromises();
};

void TestLinkAddress::shouldKeepTheCaptionsOwnCase()
{
    QCOMPARE(links::addressFor("HTTP://WWW.Pulsora.example", links::Kind::Web),
             "HTTP://WWW.Pulsora.example");
    QCOMPARE(links::addressFor("See HTTP://x.example", links::Kind::Web), "See HTTP://x.example");
    QCOMPARE(links::addressFor("Team@Pulsora.example", links::Kind::Mail),
             "mailto:Team@Pulsora.example");
}

void TestLinkAddress::shouldOpenOnlyWhatTheRulePromises_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened");
    const QString refused;

    // What the rule is there to open.
    QTest::newRow("web") << "http://www.pulsora.example"
                         << "http://www.pulsora.example";
    QTest::newRow("web in capitals") << "HTTP://Pulsora.example/Other"
                                     << "http://pulsora.example/Other";
    QTest::newRow("secure web with a query") << "https://pulsora.example/a?b=c"
                                             << "https://pulsora.example/a?b=c";
    QTest::newRow("ftp") << "ftp://ftp.pulsora.example/pub"
                         << "ftp://ftp.pulsora.example/pub";
    QTest::newRow("web with a port") << "http://x.example:8080/"
                                     << "http://x.example:8080/";
    QTest::newRow("mail") << "mailto:team@pulsora.example"
                          << "mailto:team@pulsora.example";
    QTest::newRow("mail in capitals") << "MAILTO:Team@Pulsora.example"
                                      << "mailto:Team@Pulsora.example";

    // "://" where it can only be data.
    QTest::newRow("an address in the query") << "http://x.example/?u=http://y"
                                             << "http://x.example/?u=http://y";
    QTest::newRow("an address in the fragment") << "https://x.example/page#from=ftp://y"
                                                << "https://x.example/page#from=ftp://y";
    QTest::newRow("an address in a query after a fragment sign") << "http://x.example#a?u=http://y"
                                                                 << "http://x.example#a?u=http://y";

    // A second scheme before the query is another address inside this one.
    QTest::newRow("a file address as the host") << "http://file:///etc/passwd" << refused;
    QTest::newRow("a second web address as the host") << "https://evil.example://x" << refused;
    QTest::newRow("a second address in the path") << "http://x.example/http://y" << refused;
    QTest::newRow("a file address as the ftp host") << "ftp://file:///etc/passwd" << refused;

    // Web and ftp addresses with user information open another host than they show.
    QTest::newRow("a host as the user") << "http://www.bank.example@evil.example/" << refused;
    QTest::newRow("user and password") << "ftp://user:secret@ftp.pulsora.example/" << refused;
    QTest::newRow("an empty user") << "http://@evil.example/" << refused;
    QTest::newRow("an encoded at sign before the host")
        << "http://www.bank.example%40evil.example/" << refused;

    // A mail address is a plain user@domain: no headers, no fragment, no encoded characters.
    QTest::newRow("mail with an attachment") << "mailto:a@b.c?attach=/etc/passwd" << refused;
    QTest::newRow("mail with a copy") << "mailto:a@b.c?cc=d@e.f" << refused;
    QTest::newRow("mail with a body") << "mailto:a@b.c?body=hello" << refused;
    QTest::newRow("mail with a subject") << "mailto:a@b.c?subject=hello" << refused;
    QTest::newRow("mail with an empty query") << "mailto:a@b.c?" << refused;
    QTest::newRow("mail with a fragment") << "mailto:a@b.c#x" << refused;
    QTest::newRow("mail with an encoded line feed") << "mailto:a@b.c%0A" << refused;
    QTest::newRow("mail with an encoded letter") << "mailto:%61@b.c" << refused;
    QTest::newRow("mail with two at signs") << "mailto:a@b@c.d" << refused;
    QTest::newRow("mail without a domain") << "mailto:team" << refused;
    QTest::newRow("mail as a web address") << "mailto://a@b.c" << refused;
    QTest::newRow("mail with a blank") << "mailto:a b@c.d" << refused;

    // What is not a web, ftp or mail address at all.
    QTest::newRow("text before the prefix") << "visit http://pulsora.example" << refused;
    QTest::newRow("a scheme of our prefix's ending") << "x-http://pulsora.example" << refused;
    QTest::newRow("a path") << "/etc/passwd" << refused;
    QTest::newRow("a command line") << "xdg-open; rm -rf ~" << refused;
    QTest::newRow("a file address") << "file:///etc/passwd" << refused;
    QTest::newRow("a script") << "javascript:alert(1)" << refused;
    QTest::newRow("inline data") << "data:text/html,<script>alert(1)</script>" << refused;
    QTest::newRow("empty") << "" << refused;
    QTest::newRow("the prefix alone") << "http://" << refused;
    QTest::newRow("a blank in the host") << "http://pulsora example" << refused;
    QTest::newRow("web without slashes") << "http:pulsora.example" << refused;
    QTest::newRow("a broken encoding") << "http://x.example/%zz" << refused;
}

void TestLinkAddress::shouldOpenOnlyWhatTheRulePromises()
{
    QFETCH(QString, address);
    QFETCH(QString, opened);

    const auto url = links::openableAddress(address);
    QCOMPARE(url ? url->toString() : QString(), opened);
}

QTEST_GUILESS_MAIN(TestLinkAddress)
#include "tst_linkaddress.moc"
