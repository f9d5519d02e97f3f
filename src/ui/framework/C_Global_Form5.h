#pragma once
// The top of the module's screen tree: a screen with the tool bar across the
// top, centred on the screen, with a fixed single border.

#include "BaseScreen.h"

class TF_Global_Form5 : public BaseScreen
{
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *parent = nullptr);
};
