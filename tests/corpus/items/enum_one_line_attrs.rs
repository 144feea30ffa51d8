#[derive(Serialize)] #[tarvo(rename_all = "UPPERCASE")] enum Dir { North, South, East, West }
