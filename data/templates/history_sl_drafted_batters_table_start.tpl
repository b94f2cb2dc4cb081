<table class="data" width="100%">
