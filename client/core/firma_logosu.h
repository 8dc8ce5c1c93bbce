// The firm logo that the main window shows and letters print: "firmalogo.jpg" of the common
// data folder; a null image when there is none or it cannot be read.
#pragma once

#include <QImage>

namespace core {

class Tloginfrm;

QImage firmaLogosu(const Tloginfrm& login);

} // namespace core
