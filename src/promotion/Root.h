#pragma once
// The bridge to the host application's ads: static host methods called by
// name and signature. Created on first use, lives for the process.

#include <string>

class Root {
public:
    static Root* getInstance();

    // Asks the host to load / show / hide the ad placement n (1 banner, 2 interstitial).
    void loadAds(int n);
    void showAds(int n);
    void hideAds(int n);
    // The device identifier the host gave ("1234567890" when it gave none).
    const std::string& deviceId() const { return deviceId_; }

private:
    Root();
    std::string deviceId_ = "1234567890";
};
