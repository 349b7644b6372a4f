#include "text/LinkAddress.h"

#include <QTest>

class TestLinkAddress : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldKeepTheCaptionsOwnCase();
};

void TestLinkAddress::shouldKeepTheCaptionsOwnCase()
{
    QCOMPARE(links::addressFor("HTTP://WWW.Pulsora.example", links::Kind::Web),
             "HTTP://WWW.Pulsora.example");
    QCOMPARE(links::addressFor("See HTTP://x.example", links::Kind::Web), "See HTTP://x.example");
    QCOMPARE(links::addressFor("Team@Pulsora.example", links::Kind::Mail),
             "mailto:Team@Pulsora.example");
}

QTEST_GUILESS_MAIN(TestLinkAddress)
#include "tst_linkaddress.moc"
