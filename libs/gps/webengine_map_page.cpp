// WebEngine behind the map page interface. runJavaScript is asynchronous but keeps the order of
// the calls, so statements reach the page in the order the window sent them.
#include "webengine_map_page.h"

#include "activity_log.h"

#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <unistd.h>

namespace gps {

namespace {

// Logs the page's script errors to the activity log, where a broken map page can be seen.
class SayfaNesnesi : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel seviye, const QString& mesaj, int satir,
                                  const QString& kaynak) override
    {
        if (seviye == ErrorMessageLevel)
            gecmis_ekle(QStringLiteral("Harita sayfası hatası: %1 (%2:%3)").arg(mesaj, kaynak).arg(satir));
    }
};

// WebEngine will not start its sandbox for root and ends the whole program instead (a client
// run from an administrator's session or the demo set-up lost all its windows with the first
// map). Before its first page it is told, for root only, to run without the sandbox; a setting
// of the host's own is left as it is.
QWebEngineView* yeniGorunum(QWidget* ebeveyn)
{
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return new QWebEngineView(ebeveyn);
}

} // namespace

WebEngineMapPage::WebEngineMapPage(QWidget* ebeveyn) : gorunum_(yeniGorunum(ebeveyn))
{
    auto* sayfa = new SayfaNesnesi(gorunum_.data());
    gorunum_->setPage(sayfa);
    gorunum_->setContextMenuPolicy(Qt::NoContextMenu);
    // Our page is a local file; a tile server the firm names is reached by the page's images.
    sayfa->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    QObject::connect(gorunum_, &QWebEngineView::loadStarted, this, [this] {
        yuklendi_ = false;
        hazir_ = false;
    });
    QObject::connect(gorunum_, &QWebEngineView::loadFinished, this, [this](bool ok) {
        yuklendi_ = ok;
        denetle();
    });
}

// The view goes first, so no answer of the page arrives after this object is gone.
WebEngineMapPage::~WebEngineMapPage()
{
    delete gorunum_.data();
}

QWidget* WebEngineMapPage::widget()
{
    return gorunum_;
}

void WebEngineMapPage::yukle(const QUrl& adres)
{
    gorunum_->load(adres);
}

void WebEngineMapPage::denetle()
{
    if (!yuklendi_ || hazir_ || soruluyor_)
        return;
    soruluyor_ = true;
    sorgula(QStringLiteral("typeof objeolustur === 'function'"), [this](const QVariant& v) {
        soruluyor_ = false;
        hazir_ = yuklendi_ && v.toBool();
    });
}

bool WebEngineMapPage::hazir()
{
    denetle();  // a page that loaded without its functions may offer them later
    return hazir_;
}

bool WebEngineMapPage::calistir(const QString& betik)
{
    if (!hazir_)
        return false;
    gorunum_->page()->runJavaScript(betik);
    return true;
}

void WebEngineMapPage::sorgula(const QString& ifade, std::function<void(const QVariant&)> sonuc)
{
    gorunum_->page()->runJavaScript(ifade, [sonuc = std::move(sonuc)](const QVariant& v) { sonuc(v); });
}

}  // namespace gps
