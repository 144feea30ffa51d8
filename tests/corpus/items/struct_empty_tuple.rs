struct Empty();
