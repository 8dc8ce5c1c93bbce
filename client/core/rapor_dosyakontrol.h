// The check a fixed report launcher runs before it opens its definition file.
#pragma once

class QString;

// True when the file exists; otherwise "Rapor tanımı bulunamadı!" and false.
bool rapor_dosyakontrol(const QString& dosya);
