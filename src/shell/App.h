#pragma once
// The application object: it carries the application's menu bar and nothing else.

class MenuBar1;

class App {
public:
    static App& instance();
    MenuBar1* MenuBar() const { return menuBar_; }

private:
    App();
    MenuBar1* menuBar_;
};
