// The game shell starts here.
