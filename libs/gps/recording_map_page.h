// A map page for tests: a plain widget that keeps every statement it is given, in order, and
// can be told to refuse (a page that never loads).
#pragma once

#include "map_page.h"

#include <QStringList>
#include <QUrl>

namespace gps {

class RecordingMapPage : public MapPage {
public:
    explicit RecordingMapPage(QWidget* ebeveyn);
    ~RecordingMapPage() override;

    QWidget* widget() override { return widget_; }
    void yukle(const QUrl& adres) override { adres_ = adres; }
    bool hazir() override { return !reddet_; }
    bool calistir(const QString& betik) override;

    void reddet(bool evet) { reddet_ = evet; }
    const QStringList& betikler() const { return betikler_; }
    void temizle() { betikler_.clear(); }
    QUrl adres() const { return adres_; }

private:
    QWidget* widget_;
    QStringList betikler_;
    QUrl adres_;
    bool reddet_ = false;
};

} // namespace gps
