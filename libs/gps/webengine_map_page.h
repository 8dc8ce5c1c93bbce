// The map page in Qt WebEngine: loads the map page's address and runs the window's statements
// there; ready once the page has loaded and offers objeolustur.
#pragma once

#include "map_page.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWebEngineView>

namespace gps {

class WebEngineMapPage : public QObject, public MapPage {
    Q_OBJECT
public:
    explicit WebEngineMapPage(QWidget* ebeveyn);
    ~WebEngineMapPage() override;

    QWidget* widget() override;
    void yukle(const QUrl& adres) override;
    bool hazir() override;
    bool calistir(const QString& betik) override;

    // Evaluates an expression in the page and hands its value to `sonuc` (asynchronous).
    void sorgula(const QString& ifade, std::function<void(const QVariant&)> sonuc);
    QWebEngineView* gorunum() const { return gorunum_; }

private:
    void denetle();

    QPointer<QWebEngineView> gorunum_;
    bool yuklendi_ = false;  // the last load finished well
    bool hazir_ = false;     // ... and the page offers its map functions
    bool soruluyor_ = false; // a readiness check is on its way
};

} // namespace gps
