#include "engine/homebrew/BrewNetwork.h"

#include "platform/ProxyExceptions.h"
#include "platform/SettingsKeys.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QNetworkProxyFactory>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// "http://user:password@host:port", in the form curl reads; nothing for no proxy.
QString proxyAddress(const QNetworkProxy &proxy)
{
    QString scheme;
    switch (proxy.type()) {
    case QNetworkProxy::HttpProxy:
    case QNetworkProxy::HttpCachingProxy:
        scheme = u"http"_s;
        break;
    case QNetworkProxy::Socks5Proxy:
        // Names resolved by the proxy, as the system does for a SOCKS proxy.
        scheme = u"socks5h"_s;
        break;
    default:
        return {};
    }
    if (proxy.hostName().isEmpty())
        return {};
    QUrl url;
    url.setScheme(scheme);
    url.setHost(proxy.hostName());
    if (proxy.port() > 0)
        url.setPort(proxy.port());
    url.setUserName(proxy.user());
    url.setPassword(proxy.password());
    return url.toString(QUrl::FullyEncoded);
}

bool isSet(const QProcessEnvironment &env, const QString &name)
{
    return env.contains(name) || env.contains(name.toUpper());
}

} // namespace

QList<BrewNetwork::Mirror> BrewNetwork::mirrors()
{
    return { { "HOMEBREW_API_DOMAIN", SettingsKeys::homebrewApiMirror() },
        { "HOMEBREW_BOTTLE_DOMAIN", SettingsKeys::homebrewBottleMirror() },
        { "HOMEBREW_ARTIFACT_DOMAIN", SettingsKeys::homebrewArtifactMirror() } };
}

std::optional<QString> BrewNetwork::mirrorProblem(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QUrl url(trimmed, QUrl::StrictMode);
    if (url.isValid() && url.scheme() == u"https"_s && !url.host().isEmpty() && url.userInfo().isEmpty()
        && !url.hasQuery() && !url.hasFragment())
        return std::nullopt;
    return QCoreApplication::translate("BrewNetwork",
        "A mirror address starts with https:// and names a host, like https://mirror.example.com/homebrew.");
}

BrewNetwork::SystemProxy BrewNetwork::systemProxy()
{
    // Asked for Homebrew's own hosts: a proxy auto-configuration script may answer per host.
    const auto first = [](const QString &url) {
        const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(QUrl(url)));
        return proxies.value(0, QNetworkProxy(QNetworkProxy::NoProxy));
    };
    SystemProxy proxy;
    proxy.http = first(u"http://formulae.brew.sh/"_s);
    proxy.https = first(u"https://formulae.brew.sh/"_s);
    // Qt does not say which hosts bypass the proxy.
    proxy.exceptions = ProxyExceptions::list();
    return proxy;
}

QList<std::pair<QString, QString>> BrewNetwork::proxyVariables(
    const SystemProxy &proxy, const QProcessEnvironment &existing)
{
    QList<std::pair<QString, QString>> variables;
    // curl ignores HTTP_PROXY in capitals (a CGI server could set it), so the lower case is set.
    const QString http = proxyAddress(proxy.http);
    if (!http.isEmpty() && !isSet(existing, u"http_proxy"_s))
        variables.append({ u"http_proxy"_s, http });
    const QString https = proxyAddress(proxy.https);
    if (!https.isEmpty() && !isSet(existing, u"https_proxy"_s))
        variables.append({ u"https_proxy"_s, https });
    // Bypass rules only mean something beside a proxy.
    if ((!http.isEmpty() || !https.isEmpty()) && !proxy.exceptions.isEmpty() && !isSet(existing, u"no_proxy"_s))
        variables.append({ u"no_proxy"_s, proxy.exceptions.join(u',') });
    return variables;
}

void BrewNetwork::apply(QProcessEnvironment &env, const UserDefaults &defaults, const SystemProxy &proxy)
{
    for (const Mirror &mirror : mirrors()) {
        const QString address = defaults.stringValue(mirror.key).value_or(QString()).trimmed();
        // A value that slipped past the settings sheet is not handed to brew.
        if (!address.isEmpty() && !mirrorProblem(address))
            env.insert(QString::fromLatin1(mirror.variable), address);
    }
    for (const auto &[name, value] : proxyVariables(proxy, env))
        env.insert(name, value);
}
