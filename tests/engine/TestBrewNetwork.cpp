#include "engine/homebrew/BrewNetwork.h"
#include "engine/homebrew/BrewRunner.h"
#include "platform/SettingsKeys.h"
#include "platform/UserDefaults.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Variables = QList<std::pair<QString, QString>>;
Q_DECLARE_METATYPE(BrewNetwork::SystemProxy)
Q_DECLARE_METATYPE(Variables)

// What brew is told of the network: the system's proxy as curl's variables, and the mirrors.
class TestBrewNetwork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void translatesTheSystemProxy_data()
    {
        QTest::addColumn<BrewNetwork::SystemProxy>("proxy");
        QTest::addColumn<QStringList>("alreadySet");
        QTest::addColumn<Variables>("variables");
        const QNetworkProxy none(QNetworkProxy::NoProxy);
        const QNetworkProxy http(QNetworkProxy::HttpProxy, u"proxy.corp.example"_s, 3128);
        QTest::newRow("no proxy") << BrewNetwork::SystemProxy { none, none, { u"localhost"_s } } << QStringList()
                                  << Variables();
        QTest::newRow("one proxy for both, with exceptions")
            << BrewNetwork::SystemProxy { http, http, { u"localhost"_s, u".corp.example"_s } } << QStringList()
            << Variables { { u"http_proxy"_s, u"http://proxy.corp.example:3128"_s },
                   { u"https_proxy"_s, u"http://proxy.corp.example:3128"_s },
                   { u"no_proxy"_s, u"localhost,.corp.example"_s } };
        QTest::newRow("credentials, https only") << BrewNetwork::SystemProxy {
            none, QNetworkProxy(QNetworkProxy::HttpProxy, u"p.example"_s, 8080, u"ann"_s, u"p@ss word"_s), {}
        } << QStringList() << Variables { { u"https_proxy"_s, u"http://ann:p%40ss%20word@p.example:8080"_s } };
        QTest::newRow("SOCKS") << BrewNetwork::SystemProxy { QNetworkProxy(QNetworkProxy::Socks5Proxy, u"s"_s, 1080),
            QNetworkProxy(QNetworkProxy::Socks5Proxy, u"s"_s, 1080), {} }
                               << QStringList()
                               << Variables { { u"http_proxy"_s, u"socks5h://s:1080"_s },
                                      { u"https_proxy"_s, u"socks5h://s:1080"_s } };
        // What the user set stays, in either case.
        QTest::newRow("the user's own") << BrewNetwork::SystemProxy { http, http, { u"localhost"_s } }
                                        << QStringList { u"http_proxy"_s, u"HTTPS_PROXY"_s, u"NO_PROXY"_s }
                                        << Variables();
    }

    void translatesTheSystemProxy()
    {
        QFETCH(BrewNetwork::SystemProxy, proxy);
        QFETCH(QStringList, alreadySet);
        QFETCH(Variables, variables);
        QProcessEnvironment existing;
        for (const QString &name : std::as_const(alreadySet))
            existing.insert(name, u"http://mine:1"_s);
        QCOMPARE(BrewNetwork::proxyVariables(proxy, existing), variables);
    }

    // Every brew run gets the mirrors kept in the settings; one not valid is never handed over.
    void givesBrewTheMirrors()
    {
        QTemporaryDir folder;
        UserDefaults::setStandardLocation(folder.filePath(u"defaults.ini"_s));
        auto restore = qScopeGuard([] { UserDefaults::setStandardLocation(QString()); });
        UserDefaults::standard().setString(SettingsKeys::homebrewApiMirror(), u"https://api.mirror.example"_s);
        UserDefaults::standard().setString(SettingsKeys::homebrewBottleMirror(), u"http://plain.example"_s);
        const QProcessEnvironment env = BrewRunner::environment(u"/opt/homebrew/bin/brew"_s);
        QCOMPARE(env.value(u"HOMEBREW_API_DOMAIN"_s), u"https://api.mirror.example"_s);
        QCOMPARE(env.value(u"HOMEBREW_BOTTLE_DOMAIN"_s, u"(unset)"_s),
            qEnvironmentVariable("HOMEBREW_BOTTLE_DOMAIN", u"(unset)"_s));
    }
};

QTEST_GUILESS_MAIN(TestBrewNetwork)
#include "TestBrewNetwork.moc"
