#pragma once

#include <QPushButton>

#include <functional>

#include "model/types.h"

namespace qv {

// A colour setting of the settings page (`ColorButton_…`): a button that shows its caption and a
// swatch of the colour it holds; a click opens the colour dialog on that colour, titled by
// `dialogTitle`, and a colour chosen there becomes the button's.
class ColourButton : public QPushButton {
    Q_OBJECT
  public:
    ColourButton(const QString& name, std::function<QString()> dialogTitle, QWidget* parent = nullptr);

    // The stored colour value (0x00BBGGRR).
    TColor colour() const { return colour_; }
    void setColour(TColor colour);

  signals:
    void colourChanged(TColor colour);

  private:
    void Choose();
    void ShowSwatch();

    TColor colour_ = 0;
    std::function<QString()> dialogTitle_;
};

}  // namespace qv
