#pragma once
// The promotion feed client: fetches the links and more-apps documents of the
// promotion server and downloads the pictures they name. Created on first use.

class Promotion {
public:
    static Promotion* getInstance();

    // Asks for the links / full-screen banner document (skipped once its pictures are on disk).
    void callForLinks();
    // Asks for the more-apps document (skipped once its pictures are on disk).
    void callforMoreApps();

private:
    Promotion() = default;
};
