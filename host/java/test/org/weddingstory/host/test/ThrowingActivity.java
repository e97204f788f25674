package org.weddingstory.host.test;

import org.weddingstory.host.Calls;

/** An activity whose ad network and id service are down: showAd and getUniqueID throw after they are reached. */
public final class ThrowingActivity {
    private ThrowingActivity() {}

    public static String getUniqueID() {
        Calls.add("getUniqueID()");
        throw new IllegalStateException("no id service");
    }

    public static void loadAd(int placement) {
        Calls.add("loadAd(" + placement + ")");
    }

    public static void showAd(int placement) {
        Calls.add("showAd(" + placement + ")");
        throw new IllegalStateException("ad network down");
    }

    public static void hideAd(int placement) {
        Calls.add("hideAd(" + placement + ")");
    }
}
