#pragma once
#include "document/settings/SLText.h"

#include <optional>

// The address panel's settings for new address elements: the text settings.
class SLAddress : public SLText {
    Q_OBJECT
public:
    // The text settings.
    SLAddress();
    ~SLAddress() override;


private:
};
