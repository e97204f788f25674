package org.weddingstory.host.test;

import org.weddingstory.host.Calls;

/** An activity from before the game hid banners or asked for a device id: it only loads and shows. */
public final class OldActivity {
    private OldActivity() {}

    public static void loadAd(int placement) {
        Calls.add("loadAd(" + placement + ")");
    }

    public static void showAd(int placement) {
        Calls.add("showAd(" + placement + ")");
    }
}
